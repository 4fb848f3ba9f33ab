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

void PressCalmly(Player& player, const Thing& button, const Condition& done) {
  player.Step("press " + button.description(), done, [&] {
    player.Tap(button);
    player.Wait(0.2f);
  });
}

void OpenTheArtery(Player& player) {
  Place(player, "Catheter", "RodCollider");
  player.WaitUntil(Reachable("Pump"));
  PressCalmly(player, "Pump", ChildOf("Stent", "Window"));
  player.WaitUntil(LevelComplete());
}

void PlayLevel2(Player& player) {
  Place(player, "ElectrodeA", "ElectrodeACollider");
  Place(player, "Thermometer", "ThermCollider");
  Place(player, "Cuff", "BPCollider");
  PressCalmly(player, "Bulb", HandedOver("ElectrodeB"));
  Place(player, "ElectrodeB", "ElectrodeBCollider");
  Place(player, "Capsule", "CapsuleCollider");
  OpenTheArtery(player);
}

void PlayLevel3(Player& player) {
  Place(player, "Syringe", "InjectionCollider");
  PressCalmly(player, "Plunger", HandedOver("Gown"));
  player.Wait(1.3f);
  player.Apply("Gown", "ClothCollider", Active("WornGown"));
  OpenTheArtery(player);
}

const auto kLevel1 = WithEveryPatient(1, PlayLevel1);
const auto kLevel2 = WithEveryPatient(2, PlayLevel2);
const auto kLevel3 = WithEveryPatient(3, PlayLevel3);

}  // namespace
}  // namespace playthrough
