#include "eye/clinic.h"

namespace playthrough {
namespace {

Save KeysAfter(int level) {
  if (level == 8) return {};
  return {{"level_" + std::to_string(level == 1 ? 1 : level + 1) + "_unlock_Eye", 1}};
}

}  // namespace

const Clinic& EyeClinic() {
  static const Clinic clinic{
      .name = "eye",
      .order = 2,
      .card = "EyeCard",
      .modeKey = "MODE_2_unlock",
      .price = 200,
      .selectionScene = "_SelectionScreen",
      .event = "LevelProgression_Eye",
      .keysAfter = KeysAfter,
      .choose = [](Player& player, int level) { player.Tap("Level" + std::to_string(level)); }};
  return clinic;
}

}  // namespace playthrough
