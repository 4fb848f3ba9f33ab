#include "script/script.h"

namespace playthrough {
namespace {

// Swipes the carousel by about one board: the row goes with the finger, and the boards still to
// see stand to the left.
void SwipeRight(Player& player) {
  player.PressAt({200, 700});
  player.MoveFinger({260, 0}, 500);
  player.Release();
  player.Wait(0.6f);
}

// Swipes the carousel back by about one board.
void SwipeLeft(Player& player) {
  player.PressAt({520, 700});
  player.MoveFinger({-260, 0}, 500);
  player.Release();
  player.Wait(0.6f);
}

// Presses a button of the settings tray until its icon is `icon`, folding the tray out again if a
// slip of the finger has folded it away.
void PressInTray(Player& player, const std::string& button, const std::string& icon) {
  const Condition shows{button + " shows " + icon,
                        [=] { return Thing(button).Child(0).Child(0).Picture().ends_with(icon); }};
  player.Step("press " + button + " for " + icon, shows, [&] {
    if (!Reachable(button).holds()) {
      player.Tap("SettingsDrawer/Settings");
      player.Wait(0.4f);
      return;
    }
    player.Tap(button);
    player.Wait(0.2f);
  });
}

// Into the runner with gems saved, a board bought for ten of them and chosen, a look at the gems
// and the settings, and home again.
void BuyABoard(Player& player) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("TunnelCard", InScene("Tunnel"));
  player.TimeFromHere();
  player.WaitUntil(Reachable("Boards"), 8);
  player.TapUntil("Boards", Active("BoardShopPanel"));
  player.Wait(0.6f);
  player.Shot("the shop");
  player.Expect(Active("Stats0") && Active("Select"));
  player.Step("swipe to the second board", Active("Stats1"), [&] {
    if (Active("Stats0").holds()) SwipeRight(player);
  });
  player.Shot("the second board");
  player.Expect(Active("Unlock") && !Active("Select"));
  player.TapUntil("Unlock", Active("Select"));
  player.Expect({"ten gems paid", [] { return StoredInt("ARCADE_COINS") == 20; }});
  player.Expect({"the board is kept", [] { return StoredInt("COMET BOARD") == 1; }});
  // A slip may have turned the row on past it: back to the second board, then ride it.
  player.Step("ride the second board", !Active("BoardShopPanel"), [&] {
    if (Active("Stats0").holds()) return SwipeRight(player);
    if (!Active("Stats1").holds()) return SwipeLeft(player);
    player.Tap("Select");
    player.Wait(0.3f);
  });
  player.Expect({"the board is chosen", [] { return StoredInt("ARCADE_CURRENT_CHARACTER") == 1; }});
  player.WaitUntil(Reachable("Start"));
  player.Expect(Active("OnTheWall/Board1") && !Active("OnTheWall/Board0"));
  player.Shot("riding the new board");
  // A look at the best board, still locked, at the far end of the shop.
  player.TapUntil("Boards", Active("BoardShopPanel"));
  player.Wait(0.6f);
  player.Step("swipe to the best board", Active("Stats3"), [&] { SwipeRight(player); });
  player.Shot("the best board");
  player.TapUntil("Exit", !Active("BoardShopPanel"));
  player.WaitUntil(Reachable("Start"));
  player.TapUntil("GemsButton", Reachable("CloseGems"));
  player.Shot("the gems");
  player.TapUntil("CloseGems", !Active("GemPanel"));
  player.WaitUntil(Reachable("Start"));

  player.TapUntil("SettingsDrawer/Settings", Reachable("Mute"));
  player.Wait(0.3f);
  player.Shot("the settings");
  PressInTray(player, "Mute", "sound_off");
  PressInTray(player, "Mute", "sound_on");
  PressInTray(player, "Steering", "steer_hold");
  PressInTray(player, "Steering", "steer_tap");
  player.TapUntil("SettingsDrawer/Settings", !Active("Mute"));
  player.TimeNoMore();
  player.TapUntil("Main Menu UI/Home", InScene("ModeSelection"));
  player.Wait(1);
}

const Script kShop("tunnel/shop", {BuyABoard}, {{"TotalCoins", 100}, {"ARCADE_COINS", 30}});

}  // namespace
}  // namespace playthrough
