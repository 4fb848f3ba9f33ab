#include "care/care.h"

namespace playthrough::care {
namespace {

// The trimmer takes every hair, then the clippers every overgrown nail tip.
void Trim(Player& player) {
  Start(player);
  AwaitTool(player, "Trimmer");
  player.Shot("hairs");
  player.Step("shave the hairs", Active("NailCutter"), [&] { Sweep(player, "Trimmer", "Hair"); });
  AwaitTool(player, "NailCutter");
  player.Shot("long nails");
  player.Step("clip the nails", Active("CompletePanel") || !Active("NailCutter"), [&] {
    Sweep(player, "NailCutter", "Tip");
    player.Shot("clipped");
  });
}

const Level kTrim(CareGame(), 2, Trim);

}  // namespace
}  // namespace playthrough::care
