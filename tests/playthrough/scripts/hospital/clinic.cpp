#include "hospital/clinic.h"

namespace playthrough {
namespace {

// Level 2's key bears the number 1, the next the number of the level they open; the knee opens the
// ear, and the ear stores a key of another family.
Save KeysAfter(int level) {
  if (level == 8) return {{"Surgery1", 1}};
  return {{"Genrallevel_" + std::to_string(level == 1 ? 1 : level + 1) + "_unlock", 1}};
}

}  // namespace

const Clinic& HospitalClinic() {
  static const Clinic clinic{.name = "hospital",
                             .order = 4,
                             .card = "HospitalCard",
                             .modeKey = "MODE_8_unlock",
                             .price = 400,
                             .selectionScene = "SelectionScene_GenralHospital",
                             .event = "",
                             .keysAfter = KeysAfter,
                             .isComplete = [] { return Active("LevelEnd/Done").holds(); }};
  return clinic;
}

void Listen(Player& player) { player.TapUntil("Ready", !Active("Narration")); }

void Wipe(Player& player, const Thing& tool, const Thing& target, const Condition& done,
          Vec2 swing) {
  player.Step("wipe " + target.description(), done, [&] {
    player.WaitUntil(Pulsing(tool));
    player.Grab(tool);
    player.Carry(target);  // onto it first, as a child does, and only then to and fro
    player.Rub(target, swing, 30);
  });
}

}  // namespace playthrough
