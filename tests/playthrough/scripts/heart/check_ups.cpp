/*
 * Plays the heart clinic's first three levels as fixed sequences in which each placement waits
 * until its tool is handed over. Levels 2 and 3 end in the same artery routine, which itself waits
 * for the level to complete. The lists at the bottom register the levels during static
 * initialisation and keep them alive.
 */
#include "heart/clinic.h"

namespace playthrough {
namespace {

void PlayLevel1(Player& player) {
  Place(player, "OxygenMask", "OxygenCollider");
  Place(player, "Stethoscope", "StethCollider");
  Place(player, "SugarMeter", "sugarCollider");
  Place(player, "Thermometer", "ThermCollider");
  // Done when the capsule is handed over, the same sign the next placement waits for.
  player.Step("note the fever", HandedOver("Capsule"), [&] { player.Tap("Treat"); });
  Place(player, "Capsule", "CapsuleCollider");
  player.WaitUntil(LevelComplete());
}

constexpr float kCalmPause = 0.2f;

void OpenTheArtery(Player& player) {
  Place(player, "Catheter", "RodCollider");
  player.WaitUntil(Reachable("Pump"));
  player.TapUntil("Pump", ChildOf("Stent", "Window"), kCalmPause);
  player.WaitUntil(LevelComplete());
}

void PlayLevel2(Player& player) {
  Place(player, "ElectrodeA", "ElectrodeACollider");
  Place(player, "Thermometer", "ThermCollider");
  Place(player, "Cuff", "BPCollider");
  player.TapUntil("Bulb", HandedOver("ElectrodeB"), kCalmPause);
  Place(player, "ElectrodeB", "ElectrodeBCollider");
  Place(player, "Capsule", "CapsuleCollider");
  OpenTheArtery(player);
}

void PlayLevel3(Player& player) {
  Place(player, "Syringe", "InjectionCollider");
  player.TapUntil("Plunger", HandedOver("Gown"), kCalmPause);
  player.Wait(1.3f);
  // Not Place: success here is the worn gown turning active, not the gown becoming the collider's
  // child.
  player.Apply("Gown", "ClothCollider", Active("WornGown"));
  OpenTheArtery(player);
}

const auto kLevel1 = WithEveryPatient(1, PlayLevel1);
const auto kLevel2 = WithEveryPatient(2, PlayLevel2);
const auto kLevel3 = WithEveryPatient(3, PlayLevel3);

}  // namespace
}  // namespace playthrough
