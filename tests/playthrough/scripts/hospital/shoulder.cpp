#include "hospital/clinic.h"

namespace playthrough {
namespace {

// Rubs each of the targets that is still there with one tool, until the tool is done: `reach` to
// either side of it, just past where the two triggers part, so that the tool stays on the spot.
void RubAll(Player& player, const std::string& tool, const std::vector<std::string>& targets,
            float reach = 100) {
  player.AwaitTurn(Pulsing(tool));
  player.Step("treat with " + tool, Tagged(tool, "NotMove"), [&] {
    player.WaitUntil(Pulsing(tool));
    player.Grab(tool);
    if (Active(targets.front()).holds()) player.Carry(targets.front());  // onto it first
    // Each is rubbed until it is gone, and the tool goes on to the next, round them again if need
    // be, without putting the tool down between.
    for (int round = 0; round < 3; ++round) {
      for (const std::string& target : targets) {
        for (int stroke = 0; stroke < 14 && Active(target).holds(); stroke += 2) {
          player.Rub(target, {reach, 0}, 2);
        }
      }
    }
    player.Release();
  });
}

void PlayShoulder(Player& player) {
  Listen(player);
  RubAll(player, "Zit", {"BigZit", "SmallZit"}, 46);
  RubAll(player, "ShoulderTissue", {"Liquid1", "Liquid2"}, 70);
  player.AwaitTurn(Pulsing("GelTube"));
  player.Step("gel the spots", Tagged("GelTube", "NotMove"), [&] {
    player.Grab("GelTube");
    player.Carry("ChalaBig");
    player.Carry("ChalaSmall");
    player.Release();
  });
  RubAll(player, "ShoulderIce", {"RedInjury"}, 56);  // just off the sore's middle at each end
  player.AwaitTurn(Pulsing("Bottle"));
  player.Apply("Bottle", "Wound", Tagged("Bottle", "NotMove"));
  player.Wait(2.5f);
  player.Shot("pouring");
  RubAll(player, "ShoulderTissue1", {"LiquidOnCut"});
  player.AwaitTurn(Pulsing("ShoulderSpray"));
  player.Apply("ShoulderSpray", "Wound", Tagged("ShoulderSpray", "NotMove"));
  player.Wait(3);
  player.Shot("spraying");
}

const Level kShoulder(HospitalClinic(), 4, PlayShoulder);

}  // namespace
}  // namespace playthrough
