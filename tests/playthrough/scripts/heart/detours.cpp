/*
 * Runs one side trip from the hub through a video unlock, settings, a rushed injection and the
 * pause menu, back to the selection screen.
 */
#include "heart/clinic.h"

namespace playthrough {
namespace {

// Wins a patient with a video, hurries that patient's injection, and leaves from the pause.
void PlayDetours(Player& player) {
  EnterHub(player);
  EnterClinic(player, HeartClinic());
  player.WatchVideo("Unlock4");
  player.Tap("Patient4");
  player.WaitUntil(Active("Seat4/Halo"));
  player.Tap("Settings");
  player.Wait(1);
  player.Shot("settings");

  player.Tap("Level3");
  player.WaitUntil(InScene("Angina_Char4"));
  player.Apply("Syringe", "InjectionCollider", ChildOf("Syringe", "InjectionCollider"));
  player.Step("hurry", Shown("Slowdown/Sign"), [&] {
    // Asks for no pause between taps, unlike level 3's own script, until the slowdown sign shows.
    for (int i = 0; i < 3; ++i) player.Tap("Plunger");
  });
  player.Wait(0.35f);
  player.Shot("warning");

  player.Tap("Pause");
  player.Shot("paused");
  player.Tap("Leave");
  player.WaitUntil(InScene("GPSelectionScreen") && Reachable("Level3"));
}

// Starts with level 2 as the last unlocked and no key for patient 4, whom the video must win.
const Script kDetours("heart/detours", {PlayDetours},
                      {{"MODE_1_unlock", 1}, {"LastLevelUnlocked", 2}});

}  // namespace
}  // namespace playthrough
