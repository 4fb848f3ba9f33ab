/*
 * Describes the dentist clinic to the shared script code and gives its levels their rinse. The
 * rinse sends two tools through one helper, which can give up on the placing when a condition
 * overtakes it.
 */
#include "dentist/clinic.h"

namespace playthrough {
namespace {

void Choose(Player& player, int level) {
  const Thing card = "Level" + std::to_string(level);
  player.WaitUntil(Reachable("Hub"));
  // This only turns forward, so the selection must open on the card's page or an earlier one.
  while (card.Position().x > 720) {
    player.Tap("Forward");
    player.Wait(1);
  }
  player.Tap(card);
}

const Condition kNever{"never", [] { return false; }};

void UseFreeTool(Player& player, const Thing& tool, const Thing& target,
                 const Condition& overtaken) {
  // Being overtaken ends the placing alone; the tool must still be back among the free tools
  // before this returns.
  player.Apply(tool, target, ChildOf(tool, "Work") || overtaken);
  player.WaitUntil(ChildOf(tool, "FreeTools"));
  player.Wait(2);
}

}  // namespace

void UseFreeTool(Player& player, const Thing& tool, const Thing& target) {
  UseFreeTool(player, tool, target, kNever);
}

void RinseAndBreathe(Player& player) { RinseAndBreathe(player, kNever); }

void RinseAndBreathe(Player& player, const Condition& overtaken) {
  UseFreeTool(player, "OxygenCylinder", "OxygenCylinderCollider", overtaken);
  UseFreeTool(player, "Suction", "MouthWaterCollider", overtaken);
  // An overtaken rinse may leave water in the mouth, and that is no failure.
  player.Expect(!Shown("MouthWater") || overtaken);
}

const Clinic& DentistClinic() {
  static const Clinic clinic{
      .name = "dentist",
      .order = 3,
      .card = "DentistCard",
      .modeKey = "MODE_3_unlock",
      .price = 300,
      .selectionScene = "SelectionScreen_Dentist",
      .event = "LevelProgression_Dentist",
      .keysAfter = [](int level) { return KeyEarnedBy(level, 8, "_Dentist"); },
      .choose = Choose,
      .announcesStart = [](int level) { return level > 1; }};
  return clinic;
}

}  // namespace playthrough
