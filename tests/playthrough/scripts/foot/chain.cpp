// The leg levels' own front door, which the hub's road does not pass: the title screen leads to
// the selection, whose first card, the only one open, loads the first level behind the loading
// screen.
#include "foot/tool_dirt.h"

namespace playthrough::tool_dirt {
namespace {

void FromTheTitle(Player& player) {
  player.WaitUntil(InScene("_Main"));
  player.Wait(2.2f);
  player.Shot("title");
  player.Tap("Gear");
  player.WaitUntil(Reachable("Gear"), 2);
  player.Shot("settings open");
  player.Tap("Gear");
  player.Wait(0.5f);
  player.Tap("Play");
  player.WaitUntil(InScene("_MainSelection"));
  player.Wait(2.2f);
  player.Shot("selection");
  player.Tap("Level5");
  player.WaitUntil(Active("Loading"), 2);
  player.Wait(1.5f);
  player.Shot("loading");
  player.WaitUntil(InScene("1-GermsGameplay"), 6);
  player.Wait(2.5f);
  player.Shot("first level");
}

const Script kChain("foot/chain", {FromTheTitle}, {}, "_Main");

}  // namespace
}  // namespace playthrough::tool_dirt
