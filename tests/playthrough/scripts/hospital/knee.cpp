#include "hospital/clinic.h"

namespace playthrough {
namespace {

void PlayKnee(Player& player) {
  Listen(player);
  Wipe(player, "KneeCotton", "Blood", !Active("KneeCotton") || Tagged("KneeCotton", "NotMove"),
       {0, 70});
  player.AwaitTurn(Pulsing("Ice"));
  // Pressed on the bruise, in short strokes that keep the pack on it.
  Wipe(player, "Ice", "IceInjury", !Active("Ice") || Tagged("Ice", "NotMove"), {40, 0});
  player.AwaitTurn(Pulsing("Spray1"));
  player.Apply("Spray1", "Cut", Tagged("Spray1", "NotMove"));
  player.Wait(3);
  player.Shot("spraying");
  player.AwaitTurn(Pulsing("KneeTube"));
  player.Apply("KneeTube", "Cut", Tagged("KneeTube", "NotMove"));
  player.Wait(2.5f);
  player.Shot("ointment");
  player.AwaitTurn(Pulsing("StitchNeedle"));
  player.Step("lay the strips", !Active("StitchNeedle") || Tagged("StitchNeedle", "NotMove"), [&] {
    player.WaitUntil(Pulsing("StitchNeedle"));
    player.Grab("StitchNeedle");
    // One strip at each touch, from the cut's left end to its right, each brought in along its
    // own length as it leans, and lifted clear between.
    for (int strip = 0; strip < 5; ++strip) {
      const float along = -80 + 40.f * strip;
      player.Carry("Cut", {.offset = {along + 46, 80}});
      player.Carry("Cut", {.offset = {along, 0}});
      player.Wait(0.3f);
    }
    player.Carry("Cut", {.offset = {0, 120}});
  });
  player.AwaitTurn(Pulsing("Bandage"));
  player.Apply("Bandage", "Cut", Tagged("Bandage", "NotMove"));
  player.Wait(1.2f);
  player.Shot("bandaged");
}

const Level kKnee(HospitalClinic(), 7, PlayKnee);

}  // namespace
}  // namespace playthrough
