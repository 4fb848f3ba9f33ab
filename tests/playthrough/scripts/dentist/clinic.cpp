#include "dentist/clinic.h"

namespace playthrough {
namespace {

Save KeysAfter(int level) {
  if (level == 8) return {};
  return {{"level_" + std::to_string(level == 1 ? 1 : level + 1) + "_unlock_Dentist", 1}};
}

void Choose(Player& player, int level) {
  const Thing card = "Level" + std::to_string(level);
  player.WaitUntil(Reachable("Hub"));
  while (card.Position().x > 720) {
    player.Tap("Forward");
    player.Wait(1);
  }
  player.Tap(card);
}

}  // namespace

const Clinic& DentistClinic() {
  static const Clinic clinic{.name = "dentist",
                             .order = 3,
                             .card = "DentistCard",
                             .modeKey = "MODE_3_unlock",
                             .price = 300,
                             .selectionScene = "SelectionScreen_Dentist",
                             .event = "LevelProgression_Dentist",
                             .keysAfter = KeysAfter,
                             .choose = Choose,
                             .announcesStart = [](int level) { return level > 1; }};
  return clinic;
}

}  // namespace playthrough
