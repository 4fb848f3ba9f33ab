#include "eye/clinic.h"

namespace playthrough {
namespace {

void CleanOneEye(Player& player, const std::string& scene) {
  player.WaitUntil(InScene(scene));
  const auto gone = [&](const Thing& target) { return !TriggerLive(target) || !InScene(scene); };

  player.Step("hold the eye open", Active("CatcherOnEye"), [&] { player.Tap("Catcher"); });
  player.AwaitTurn(Active("Problems"), 2);
  // Carefully, near the eye.
  for (const Thing bug : {"Bug1", "Bug2"}) player.Apply("Tweezer", bug, gone(bug), {.speed = 450});

  // The laser stays in hand, and rests on each spot until it has gone, then goes on to the next,
  // where the ring is.
  const std::vector<Thing> spots{"Spot1", "Spot2", "Spot3", "Spot4", "Spot5"};
  player.Step("zap the spots", NoneLive(spots) || !InScene(scene), [&] {
    player.Grab("Laser");
    for (const Thing& spot : spots) {
      if (gone(spot).holds()) continue;
      player.Carry(spot);
      player.WaitUntil(gone(spot), 6);
    }
  });

  player.Apply("Shower", "Grime", gone("Grime"));
  player.Step("dry the eye", gone("EyeWater"), [&] {
    player.Grab("Tissue");
    player.Carry("EyeWater");
    player.Rub("EyeWater", {90, 0}, 10);
  });
}

void PlayLevel3(Player& player) {
  CleanOneEye(player, "GamePlay2");
  player.Wait(0.4f);
  player.Shot("one eye clean");
  CleanOneEye(player, "GamePlay2_Right");
  player.WaitUntil(LevelComplete());
}

const Level kLevel3(EyeClinic(), 3, PlayLevel3);

}  // namespace
}  // namespace playthrough
