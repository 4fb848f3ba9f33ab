/*
 * Plays a launch with no saved keys given, from the splash through the main menu and the hub to
 * the mini games, then leaves by the back key. The exit popup is opened twice: No must bring back
 * the hub with its clock running, and Yes must end the game, so that step comes last.
 */
#include "script/script.h"

namespace playthrough {
namespace {

Condition Stored(const std::string& key) {
  return {key + " is 1", [key] { return StoredInt(key) == 1; }};
}

const Condition kClockStopped{"the clock is stopped", IsClockStopped};
// Both must hold: a popup on show while the clock still runs does not count as open.
const Condition kExitPopupOpen = Reachable("ExitPopup/No") && kClockStopped;

void OpenExitPopup(Player& player) {
  player.Step("open the exit popup", kExitPopupOpen, [&] {
    player.PressBack();
    player.WaitUntil(kExitPopupOpen, 1);
  });
}

void FirstLaunch(Player& player) {
  player.Wait(2.2f);
  player.Expect(InScene("Splash"));
  player.Shot("splash");
  player.WaitUntil(InScene("MainMenu"));
  player.Expect(Stored("keysound") && Stored("SfxKeySound") && Stored("char_unlock_1"));
  player.Wait(6);
  player.Shot("main screen");

  player.TapUntil("Play", InScene("ModeSelection"));
  player.Wait(3.1f);  // the back key's gate
  player.Expect(Reads("CoinCounter/Figures", "0"));
  player.Expect(!Active("HeartCard/LockBadge") && Active("EyeCard/LockBadge"));
  player.Shot("hub");

  player.TapUntil("GamesCard", Shown("JumpCard/PaleEmblem"));
  player.Shot("mini games");
  player.TapUntil("MiniGames/Close", !Active("MiniGames"));

  OpenExitPopup(player);
  player.TapUntil("ExitPopup/No", !Active("ExitPopup") && !kClockStopped);
  player.Expect(InScene("ModeSelection"));

  OpenExitPopup(player);
  player.Wait(0.3f);
  player.Shot("exit popup");
  player.Step("quit", {"the game has quit", HasQuit}, [&] {
    // Normally still open from the call above; back is pressed only if it has closed since.
    if (!kExitPopupOpen.holds()) {
      player.PressBack();
      player.WaitUntil(kExitPopupOpen, 1);
    }
    player.Tap("ExitPopup/Yes");
  });
}

const Script kFirstLaunch("hub/first-launch", {FirstLaunch});

}  // namespace
}  // namespace playthrough
