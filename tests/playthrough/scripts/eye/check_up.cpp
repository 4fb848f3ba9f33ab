/*
 * Plays eye level 1 with the probe, the cuff and the thermometer, in that order. Measure returns
 * once a reading has begun, so the play itself waits for the probe and the cuff to be back in the
 * tray before the next tool.
 */
#include "eye/clinic.h"

namespace playthrough {
namespace {

void Measure(Player& player, const Thing& tool, const Thing& target, const Condition& begun) {
  player.Wait(2);  // for the hand to show the way
  player.Apply(tool, target, begun);
}

void PlayLevel1(Player& player) {
  Measure(player, "Probe", "HeartbeatCollider", Active("Monitor"));
  player.WaitUntil(ChildOf("Probe", "Tray"));

  Measure(player, "Cuff", "BpCollider", Active("Display"));
  player.Wait(1);
  player.Step("squeeze the bulb", Active("PressureResult"), [&] {
    player.TapAt(Thing("Bulb").Position());
    player.Wait(0.3f);
  });
  player.WaitUntil(ChildOf("Cuff", "Tray"));

  Measure(player, "Thermometer", "ThermometerCollider", !Reads("Temperature", "0"));
  player.WaitUntil(LevelComplete());
}

const Level kLevel1(EyeClinic(), 1, PlayLevel1);

}  // namespace
}  // namespace playthrough
