/*
 * Walks the dentist selection without playing a level: through its pages, into the settings and
 * the rating card, and out by the hub button.
 */
#include "dentist/clinic.h"

namespace playthrough {
namespace {

// Looks through every page of the selection, and goes back to the hub.
void PlayTour(Player& player) {
  EnterHub(player);
  EnterClinic(player, DentistClinic());
  for (const char* card : {"Level3", "Level5", "Level7"}) {
    player.Shot("page");
    // A card that can be reached proves the page has turned. The picture comes before the turn, so
    // the last page gets none of its own.
    player.Step(std::string("turn to ") + card, Reachable(card), [&] { player.Tap("Forward"); });
    player.Wait(1);
  }
  player.Tap("Settings");
  player.Wait(0.5f);
  player.Shot("settings");
  player.Tap("Rate");
  player.Wait(1);
  player.Shot("rate");
  player.Tap("Later");
  player.WaitUntil(!Reachable("Later"));
  player.Tap("Hub");
  player.WaitUntil(InScene("ModeSelection"));
}

const Script kTour("dentist/tour", {PlayTour},
                   {{"MODE_3_unlock", 1},
                    {"level_1_unlock_Dentist", 1},
                    {"level_3_unlock_Dentist", 1},
                    {"level_5_unlock_Dentist", 1},
                    {"level_7_unlock_Dentist", 1}});

}  // namespace
}  // namespace playthrough
