#include "heart/clinic.h"

namespace playthrough {
namespace {

constexpr const char* kSelection = "GPSelectionScreen";

Save KeysAfter(int level) {
  Save keys{{"LastLevelUnlocked", level}};
  if (level <= 7) keys["level_" + std::to_string(level == 1 ? 1 : level + 1) + "_unlock"] = 1;
  return keys;
}

void Choose(Player& player, int level) { player.Tap("Level" + std::to_string(level)); }

}  // namespace

const Clinic& HeartClinic() {
  static const Clinic clinic{.name = "heart",
                             .order = 1,
                             .card = "HeartCard",
                             .modeKey = "MODE_1_unlock",
                             .price = 0,
                             .selectionScene = kSelection,
                             .event = "LevelProgression_Heart",
                             .keysAfter = KeysAfter,
                             .choose = Choose};
  return clinic;
}

std::list<Level> WithEveryPatient(int level, const Play& play) {
  std::list<Level> levels;  // a level is registered by its address
  levels.emplace_back(HeartClinic(), level, play);
  for (const std::string patient : {"2", "3", "4", "5"}) {
    const auto pick = [patient](Player& player) {
      player.Tap("Patient" + patient);
      player.WaitUntil(Active("Seat" + patient + "/Halo"));
    };
    levels.emplace_back(HeartClinic(), level, play,
                        Level::Variant{"patient" + patient, {{"char_unlock_" + patient, 1}}, pick});
  }
  return levels;
}

}  // namespace playthrough
