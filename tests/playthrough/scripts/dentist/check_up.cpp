/*
 * Plays dentist level 1: four tools are placed in turn, each once it pulses and until its target's
 * trigger goes dead, then the pump is tapped until the squeeze hint goes.
 */
#include "dentist/clinic.h"

namespace playthrough {
namespace {

void Place(Player& player, const Thing& tool, const Thing& target) {
  player.AwaitTurn(Pulsing(tool), 2);
  player.Apply(tool, target, !TriggerLive(target));
}

void PlayCheckUp(Player& player) {
  Place(player, "OxygenMask", "OxygenMaskCollider");
  Place(player, "Thermometer", "TemperatureToolCollider");
  Place(player, "HeartPad", "HeartToolCollider");
  Place(player, "Pump", "StethoToolCollider");
  player.TapUntil("Pump", !Active("SqueezeHint"), 0.2f);
  player.WaitUntil(LevelComplete());
}

const Level kCheckUp(DentistClinic(), 1, PlayCheckUp);

}  // namespace
}  // namespace playthrough
