#include "script/script.h"

namespace playthrough {
namespace {

Condition Stored(const std::string& key) {
  return {key + " is 1", [key] { return StoredInt(key) == 1; }};
}

const Condition kClockStopped{"the clock is stopped", IsClockStopped};

void OpenExitPopup(Player& player) {
  player.PressBack();
  player.WaitUntil(Reachable("ExitPopup/No") && kClockStopped, 1);
}

void FirstLaunch(Player& player) {
  player.Wait(2.2f);
  player.Expect(InScene("Splash"));
  player.Shot("splash");
  player.WaitUntil(InScene("MainMenu"));
  player.Expect(Stored("keysound") && Stored("SfxKeySound") && Stored("char_unlock_1"));
  player.Wait(6);
  player.Shot("main screen");

  EnterHub(player);
  player.Wait(3.1f);  // the back key's gate
  player.Expect(Reads("CoinCounter/Figures", "0"));
  player.Expect(!Active("HeartCard/LockBadge") && Active("EyeCard/LockBadge"));
  player.Shot("hub");

  player.Tap("GamesCard");
  player.WaitUntil(Shown("JumpCard/PaleEmblem"), 1);
  player.Shot("mini games");
  player.Tap("MiniGames/Close");

  OpenExitPopup(player);
  player.Tap("ExitPopup/No");
  player.WaitUntil(!Active("ExitPopup") && !kClockStopped, 1);

  OpenExitPopup(player);
  player.Wait(0.3f);
  player.Shot("exit popup");
  player.Tap("ExitPopup/Yes");
  player.Expect({"the game has quit", HasQuit});
}

const Script kFirstLaunch("hub/first-launch", {FirstLaunch});

}  // namespace
}  // namespace playthrough
