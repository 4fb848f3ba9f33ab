#include "hospital/clinic.h"

namespace playthrough {
namespace {

void Drain(Player& player, const std::string& pimple) {
  player.Step("drain " + pimple, !TriggerLive(pimple), [&] {
    if (!Tagged("EarInjection", "NotMove").holds()) {
      // Once it is back in its tray, not while it still slides in.
      player.WaitUntil(Pulsing("EarInjection") && TriggerLive("EarInjection"));
      player.Wait(0.6f);
      player.Grab("EarInjection");
      player.Carry(pimple);
      player.Release();
    }
    player.Grab("Plunger");
    for (int pull = 0; pull < 80 && !Tagged("Plunger", "NotMove").holds(); ++pull) {
      player.MoveFinger({pull % 2 == 0 ? 30.f : -30.f, -8}, 600);
    }
    player.Release();
    player.WaitUntil(!Tagged("EarInjection", "NotMove"), 3);
  });
}

// Holds the tool on the target until it is gone.
void Hold(Player& player, const std::string& tool, const std::string& target,
          const Condition& done) {
  player.AwaitTurn(Pulsing(tool));
  player.Step(tool + " on " + target, done, [&] {
    player.Grab(tool);
    player.Carry(target);
    player.WaitUntil(done, 6);
  });
}

void PlayEar(Player& player) {
  Listen(player);
  Drain(player, "InjectionInjury1");
  Drain(player, "InjectionInjury2");
  player.AwaitTurn(Pulsing("CottonBud"));
  // Small strokes, just off the wax and back, so that the bud stays on it.
  Wipe(player, "CottonBud", "CottonBudDirt", !TriggerLive("CottonBudDirt"), {42, 0});
  Hold(player, "Laser", "LaserSpot", Tagged("Laser", "NotMove"));
  player.AwaitTurn(Pulsing("Tube"));
  player.Apply("Tube", "Cut", Tagged("Tube", "NotMove"));
  player.Wait(2);
  player.Shot("paste");
  Hold(player, "Spray", "SprayDirt", !Shown("SprayDirt"));
  player.Release();
  player.Wait(2.5f);
  player.Shot("water");
  player.AwaitTurn(Pulsing("TissueEar"));
  player.Step("dry the water", Tagged("TissueEar", "NotMove"), [&] {
    player.WaitUntil(Pulsing("TissueEar"));
    player.Grab("TissueEar");
    if (Active("SplashTissue1").holds()) player.Carry("SplashTissue1");  // onto the first
    for (int drop = 1; drop <= 3; ++drop) {
      const std::string water = "SplashTissue" + std::to_string(drop);
      if (Active(water).holds()) player.Rub(water, {70, 0}, 8);
    }
    player.Release();
  });
  player.AwaitTurn(Pulsing("EarNeedle"));
  // One strip at a time: each comes from above and is laid across the cut before the next.
  player.Step("lay the strips", !TriggerLive("Cut"), [&] {
    player.WaitUntil(Pulsing("EarNeedle"));
    player.Grab("EarNeedle");
    for (int strip = 0; strip < 3 && TriggerLive("Cut").holds(); ++strip) {
      player.Carry("Cut", {.offset = {0, -130}});
      player.Carry("Cut");
      player.Wait(0.6f);
    }
    player.Release();
  });
  player.AwaitTurn(Pulsing("EarIce"));
  player.Apply("EarIce", "IceInjury", Tagged("EarIce", "NotMove"));
  player.Wait(4);
  player.Shot("cooling");
}

const Level kEar(HospitalClinic(), 8, PlayEar);

}  // namespace
}  // namespace playthrough
