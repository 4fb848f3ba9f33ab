#include "heart/clinic.h"

namespace playthrough {
namespace {

Condition HandedOver(const Thing& tool) { return Tagged(tool, "MoveToolTag"); }

// A tool that has landed is a child of its target.
void Place(Player& player, const Thing& tool, const std::string& target) {
  player.WaitUntil(HandedOver(tool));
  player.Wait(1.3f);  // for the hand to show the way
  player.Apply(tool, target, ChildOf(tool, target));
}

void PlayLevel1(Player& player) {
  Place(player, "OxygenMask", "OxygenCollider");
  Place(player, "Stethoscope", "StethCollider");
  Place(player, "SugarMeter", "sugarCollider");
  Place(player, "Thermometer", "ThermCollider");
  player.Step("note the fever", HandedOver("Capsule"), [&] { player.Tap("Treat"); });
  Place(player, "Capsule", "CapsuleCollider");
  player.WaitUntil(LevelComplete());
}

const auto kLevel1 = WithEveryPatient(1, PlayLevel1);

}  // namespace
}  // namespace playthrough
