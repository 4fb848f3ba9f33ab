#include "script/script.h"

namespace playthrough {
namespace {

// Swipes the carousel by about one board.
void SwipeLeft(Player& player) {
  player.PressAt({520, 700});
  player.MoveFinger({-120, 0}, 500);
  player.Release();
  player.Wait(0.6f);
}

// Into the runner with gems saved, a board bought for ten of them and chosen, a look at the gems
// and the settings, and home again.
void BuyABoard(Player& player) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("TunnelCard", InScene("Tunnel"));
  player.WaitUntil(Reachable("Boards"), 8);
  player.TapUntil("Boards", Active("BoardShopPanel"));
  player.Wait(0.6f);
  player.Shot("the shop");
  player.Expect(Active("Stats0") && Active("Select"));
  player.Step("swipe to the second board", Active("Stats1"), [&] {
    if (Active("Stats0").holds()) SwipeLeft(player);
  });
  player.Shot("the second board");
  player.Expect(Active("Unlock") && !Active("Select"));
  player.TapUntil("Unlock", Active("Select"));
  player.Expect({"ten gems paid", [] { return StoredInt("ARCADE_COINS") == 20; }});
  player.Expect({"the board is kept", [] { return StoredInt("COMET BOARD") == 1; }});
  player.TapUntil("Select", !Active("BoardShopPanel"));
  player.Expect({"the board is chosen", [] { return StoredInt("ARCADE_CURRENT_CHARACTER") == 1; }});
  player.WaitUntil(Reachable("Start"));
  player.Expect(Active("OnTheWall/Board1") && !Active("OnTheWall/Board0"));
  player.Shot("riding the new board");
  player.TapUntil("GemsButton", Reachable("CloseGems"));
  player.Shot("the gems");
  player.TapUntil("CloseGems", !Active("GemPanel"));
  player.WaitUntil(Reachable("Start"));

  player.TapUntil("SettingsDrawer/Settings", Reachable("Mute"));
  player.Wait(0.3f);
  player.Shot("the settings");
  player.Tap("Mute");
  player.Tap("Mute");
  player.Tap("Steering");
  player.Tap("Steering");
  player.TapUntil("SettingsDrawer/Settings", !Active("Mute"));
  player.TapUntil("Main Menu UI/Home", InScene("ModeSelection"));
  player.Wait(1);
}

const Script kShop("tunnel/shop", {BuyABoard}, {{"TotalCoins", 100}, {"ARCADE_COINS", 30}});

}  // namespace
}  // namespace playthrough
