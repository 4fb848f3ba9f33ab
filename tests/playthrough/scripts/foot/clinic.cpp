#include "foot/clinic.h"

namespace playthrough {
namespace {

constexpr int kLevels = 12;

// One card a page: the arrows bring the level's card to the middle.
void Choose(Player& player, int level) {
  const Thing card = "Level" + std::to_string(level);
  player.WaitUntil(Reachable("Hub"));
  for (int taps = 0; taps < 2 * kLevels && !card.IsReachable(); ++taps) {
    player.Tap(card.Position().x > 360 ? "Right" : "Left");
    player.Wait(0.5f);
  }
  player.Shot("card");
  player.Tap(card);
}

// The next level's key, and the progress mark.
Save KeysAfter(int level) {
  Save save;
  if (level < kLevels) save["level_" + std::to_string(level + 1) + "_unlock_Foot"] = 1;
  if (level <= 4) save["Surgery" + std::to_string(level + 1)] = 1;
  // The leg levels, 5 to 12, store their own number.
  if (level >= 5) save["Surgery" + std::to_string(level)] = 1;
  return save;
}

}  // namespace

const Clinic& FootClinic() {
  static const Clinic clinic{.name = "foot",
                             .order = 5,
                             .card = "FootCard",
                             .modeKey = "MODE_9_unlock",
                             .price = 500,
                             .selectionScene = "SelectionScene_FootSurgery",
                             .event = "LevelProgression",
                             .keysAfter = KeysAfter,
                             .choose = Choose,
                             .reward = 0};
  return clinic;
}

}  // namespace playthrough
