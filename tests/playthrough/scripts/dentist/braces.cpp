#include "dentist/clinic.h"

namespace playthrough {
namespace {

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
  RinseAndBreathe(player);
  TreatBothRows(player, "BracesTool", "BracesCollider");
  player.WaitUntil(LevelComplete());
}

const Level kBraces(DentistClinic(), 7, PlayBraces);

}  // namespace
}  // namespace playthrough
