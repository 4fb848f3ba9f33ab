#include "dentist/clinic.h"

namespace playthrough {
namespace {

void Place(Player& player, const Thing& tool, const Thing& target) {
  player.WaitUntil(Pulsing(tool));
  player.Wait(2);  // for the hand to show the way
  player.Apply(tool, target, !TriggerLive(target));
}

void PlayCheckUp(Player& player) {
  Place(player, "OxygenMask", "OxygenMaskCollider");
  Place(player, "Thermometer", "TemperatureToolCollider");
  Place(player, "HeartPad", "HeartToolCollider");
  Place(player, "Pump", "StethoToolCollider");
  player.Step("squeeze the pump", !Active("SqueezeHint"), [&] {
    player.Tap("Pump");
    player.Wait(0.2f);
  });
  player.WaitUntil(LevelComplete());
}

const Level kCheckUp(DentistClinic(), 1, PlayCheckUp);

}  // namespace
}  // namespace playthrough
