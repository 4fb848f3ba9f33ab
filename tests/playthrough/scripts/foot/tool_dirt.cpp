#include "foot/tool_dirt.h"

namespace playthrough::tool_dirt {

void TakeUp(Player& player, const std::string& tool) {
  player.AwaitTurn(Pulsing(tool));
  player.Grab(tool);
}

void RubAll(Player& player, const std::string& tool, const std::string& dirts, float swing) {
  player.Step("rub " + dirts + " with " + tool, NoneLive(Thing::All(dirts)), [&] {
    TakeUp(player, tool);
    for (const Thing& dirt : Thing::All(dirts)) {
      while (dirt.HasLiveTrigger()) player.Rub(dirt, {swing, 0}, 4);
    }
    player.Release();
  });
}

void TreatEach(Player& player, const std::string& tool, const std::string& dirts) {
  for (const Thing& dirt : Thing::All(dirts)) {
    const Thing each = dirt.Pinned();
    player.AwaitTurn(Pulsing(tool));
    player.Apply(tool, each, !TriggerLive(each));
  }
}

void AwaitLeg(Player& player, const std::string& leg) {
  player.WaitUntil(Active(leg));
  player.Wait(1);
}

}  // namespace playthrough::tool_dirt
