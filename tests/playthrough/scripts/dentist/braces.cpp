#include "dentist/clinic.h"

namespace playthrough {
namespace {

void UseFreeTool(Player& player, const Thing& tool, const Thing& target) {
  player.Apply(tool, target, ChildOf(tool, "Work"));
  player.WaitUntil(ChildOf(tool, "FreeTools"));
  player.Wait(2);
}

void TreatBothRows(Player& player, const Thing& tool, const std::string& spots) {
  for (const Thing& spot : Thing::All(spots)) {
    player.Apply(tool, spot, !TriggerLive(spot));
    player.Wait(3.2f);
  }
}

void PlayBraces(Player& player) {
  TreatBothRows(player, "BracesCreamTool", "BracesCreamCollider");
  // From the first cream to the end of its turn, the any-time tools must wait.
  player.WaitUntil(Pulsing("BracesTool") || !TriggerLive("BracesCollider"));
  // The oxygen first: the spit the suction clears comes back only long after, as it does.
  UseFreeTool(player, "OxygenCylinder", "OxygenCylinderCollider");
  UseFreeTool(player, "Suction", "MouthWaterCollider");
  player.Expect(!Shown("MouthWater"));
  TreatBothRows(player, "BracesTool", "BracesCollider");
  player.WaitUntil(LevelComplete());
}

const Level kBraces(DentistClinic(), 7, PlayBraces);

}  // namespace
}  // namespace playthrough
