#include "care/care.h"

namespace playthrough::care {

const Clinic& CareGame() {
  static const Clinic clinic{
      .name = "care",
      .order = 4,
      .card = "CareCard",
      .modeKey = "MODE_4_unlock",
      .price = 200,
      .selectionScene = "ModeSelection",
      .event = "",
      .keysAfter =
          [](int level) {
            return Save{{"CurrentLevelIndex_Hyper", level}};
          },
      // The card has already opened the game.
      .choose = [](Player&, int) {},
      .reward = 100,
      .isComplete = [] { return Active("CompletePanel").holds(); },
      .doneButton = "CompletePanel/Home",
      .inCampaign = false,
  };
  return clinic;
}

void Start(Player& player) {
  player.WaitUntil(InScene("Gameplay_Hyper") && Reachable("Start"), 10);
  player.Shot("the patient");
  player.TapUntil("Start", Active("InGame"));
}

void AwaitTool(Player& player, const std::string& tool, const std::string& look) {
  player.WaitUntil(Shown(tool + "/" + look), 6);
  player.Wait(1);
}

void PressOver(Player& player, const std::string& tool, Vec2 at) {
  const Thing holder(tool);
  player.PressAt(at - (holder.Spot() - holder.Position()) - kAbove);
}

void Sweep(Player& player, const std::string& tool, const std::string& targets) {
  for (const Thing& target : Thing::All(targets)) {
    if (!Active(tool).holds()) return;
    if (!target.HasLiveTrigger() || !target.IsActive()) continue;
    PressOver(player, tool, target.Spot() + Vec2{-40, 0});
    player.MoveFinger({80, 0}, 400);
    player.Release();
  }
}

void PullOut(Player& player, const std::string& picker, const std::string& piece) {
  for (const Thing& bit : Thing::All(piece)) {
    if (!Active(picker).holds()) return;
    if (!bit.HasLiveTrigger()) continue;
    PressOver(player, picker, bit.Spot());
    player.Release();
    player.Wait(0.8f);
    player.Shot("gripped");
    // The finger on the picker, then a quick pull up.
    player.PressAt(Thing(picker).Position());
    player.MoveFinger({0, 80}, 1200);
    player.Release();
    player.Wait(0.6f);
  }
}

}  // namespace playthrough::care
