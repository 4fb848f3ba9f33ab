/*
 * Describes the heart clinic and gives its scripts their shared moves. Place waits for a tool's
 * hand-over tag before applying it, and WithEveryPatient turns one play function into five
 * registered levels.
 */
#include "heart/clinic.h"

namespace playthrough {
namespace {

constexpr const char* kSelection = "GPSelectionScreen";

Save KeysAfter(int level) {
  Save keys = KeyEarnedBy(level, 8, "");
  keys["LastLevelUnlocked"] = level;
  return keys;
}

}  // namespace

const Clinic& HeartClinic() {
  // Built on first call, so levels registered during another file's static initialisation can
  // already use it.
  static const Clinic clinic{.name = "heart",
                             .order = 1,
                             .card = "HeartCard",
                             .modeKey = "MODE_1_unlock",
                             .price = 0,
                             .selectionScene = kSelection,
                             .event = "LevelProgression_Heart",
                             .keysAfter = KeysAfter};
  return clinic;
}

Condition HandedOver(const Thing& tool) { return Tagged(tool, "MoveToolTag"); }

void Place(Player& player, const Thing& tool, const std::string& target) {
  player.AwaitTurn(HandedOver(tool));
  player.Apply(tool, target, ChildOf(tool, target));
}

std::list<Level> WithEveryPatient(int level, const Play& play) {
  // A list keeps its elements' addresses as it grows and when it is returned; a vector could move
  // them.
  std::list<Level> levels;  // a level is registered by its address
  levels.emplace_back(HeartClinic(), level, play);
  for (const std::string patient : {"2", "3", "4", "5"}) {
    // Captures the patient by value, since the level keeps this function after the loop variable
    // is gone.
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
