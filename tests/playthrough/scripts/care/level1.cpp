#include "care/care.h"

namespace playthrough::care {
namespace {

// Soap, then the shower: each stroke off the skin brings out foam, and the water takes it away.
void Wash(Player& player) {
  Start(player);
  AwaitTool(player, "Soap");
  player.Step("lather the foot", Active("Shower"), [&] {
    const Vec2 skin = Thing("Skin").Spot();
    PressOver(player, "Soap", skin);
    player.MoveFinger({260, 0});
    player.Release();
    player.Shot("foam");
  });
  AwaitTool(player, "Shower");
  player.Shot("the shower");
  player.Step("rinse the foam off", Active("CompletePanel") || !Active("Shower"),
              [&] { Sweep(player, "Shower", "Foam"); });
}

const Level kWash(CareGame(), 1, Wash);

}  // namespace
}  // namespace playthrough::care
