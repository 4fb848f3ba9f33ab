#include "script/script.h"

namespace playthrough {
namespace {

constexpr const char* kEvent = "LevelProgression_Tunnel";
// The game hears a tap anywhere: the right third turns right, the left third left, the middle
// shoots.
constexpr Vec2 kRight{620, 300};
constexpr Vec2 kLeft{100, 300};
constexpr Vec2 kMiddle{360, 300};

Condition Sent(const std::string& status, int times) {
  return {std::to_string(times) + " \"" + status + "\"",
          [=] { return EventCount(kEvent, status, "1") == times; }};
}

// Taps the point until `done` holds.
void TapAtUntil(Player& player, Vec2 point, const Condition& done) {
  player.Step("tap for " + done.description, done, [&] {
    player.TapAt(point);
    player.Wait(0.2f);
  });
}

// Bought from the hub's mini-games, started, taught its three moves, ridden until a threat ends
// the run, and left for the hub with the best score stored.
void RideAndCrash(Player& player) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("TunnelCard", InScene("Tunnel"));
  player.Expect({"the game is bought", [] { return StoredInt("MODE_6_unlock") == 1; }});
  player.WaitUntil(Reachable("Start"), 8);
  player.Shot("the menu");
  player.TapUntil("Start", !Reachable("Start"));
  player.Expect(Sent("Started", 1));
  player.WaitUntil(Active("HintRight"));
  player.Shot("the first hint");
  TapAtUntil(player, kRight, Active("HintLeft"));
  player.Wait(0.5f);
  player.Shot("turned right");
  TapAtUntil(player, kLeft, Active("HintShoot"));
  player.Wait(0.3f);
  TapAtUntil(player, kMiddle, !Active("HintShoot"));
  player.Wait(0.1f);
  player.Shot("a shot");
  player.Step("ride until a threat ends the run", Reachable("HomeButton"), [&] {
    player.Wait(2);
    player.Shot("riding");
  });
  player.Expect(Sent("Completed", 1));
  player.Shot("game over");
  const int before = StoredInt("BestScore");
  player.TapUntil("HomeButton", Reachable("Start"));
  player.Expect({"the best score is stored", [=] { return StoredInt("BestScore") >= before; }});
  player.Wait(1);
  player.Shot("back at the menu");
  player.TapUntil("Main Menu UI/Home", InScene("ModeSelection"));
  player.Wait(1);
  player.Shot("the hub again");
}

const Script kRun("tunnel/run", {RideAndCrash}, {{"TotalCoins", 100}});

}  // namespace
}  // namespace playthrough
