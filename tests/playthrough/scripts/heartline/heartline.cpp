#include <algorithm>
#include <optional>

#include "script/script.h"

namespace playthrough {
namespace {

constexpr const char* kEvent = "LevelProgression_HeartLine";
// Low on the screen, clear of the panels' buttons: the game hears a tap anywhere.
constexpr Vec2 kTapPoint{360, 260};
// In screen pixels: how far from a germ's middle the heart's middle keeps, and how far the heart
// may sink below where it wants to be before the player taps.
constexpr float kClearance = 110;
constexpr float kSink = 30;
// How far ahead of the heart the player looks for the next germ.
constexpr float kLookAhead = 330;

Condition Sent(const std::string& status, int level, int times = 1) {
  return {std::to_string(times) + " \"" + status + "\" for level " + std::to_string(level),
          [=] { return EventCount(kEvent, status, std::to_string(level)) == times; }};
}

Condition EndPanelShows(const char* text) { return Active("LevelCompletePanal") && Shown(text); }

// Where the heart should be to pass the germs that come next: above a floor germ, below a
// ceiling one, between the two of a gate. Empty when none is near.
std::optional<float> Aim(Vec2 heart) {
  std::optional<float> above, below;
  float nearest = kLookAhead;
  for (const char* side : {"FloorGerm", "CeilingGerm"}) {
    for (const Thing& head : Thing::All(std::string(side) + "/Head")) {
      const Vec2 at = head.Position();
      const float ahead = at.x - heart.x;
      if (ahead < -kClearance || ahead > nearest + 1) continue;
      if (ahead < nearest - 1) {
        above.reset();
        below.reset();
        nearest = std::max(ahead, 0.f);
      }
      if (side[0] == 'F') above = at.y + kClearance;
      if (side[0] == 'C') below = at.y - kClearance;
    }
  }
  if (above && below) return (*above + *below) / 2;
  return above ? above : below;
}

// Taps whenever the heart sinks below where it should be, until `done`. The heart is thrown up by
// every tap; the player never touches it otherwise.
void Fly(Player& player, const Condition& done, int most = 1000) {
  const Thing heart("Heart");
  float lastY = heart.Position().y;
  for (int frame = 0; !done.holds() && frame < 60 * 60; ++frame) {
    const Vec2 at = heart.Position();
    const float wanted = Aim(at).value_or(640);
    const bool falling = at.y <= lastY;
    lastY = at.y;
    if (most > 0 && falling && at.y < wanted - kSink) {
      player.TapAt(kTapPoint);
      --most;
    } else {
      player.Wait(1.f / 60);
    }
  }
  player.Expect(done);
}

void EnterTheGame(Player& player) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("HeartLineCard", InScene("HeartLine"));
  player.Wait(0.8f);
  player.Shot("logo");
  player.WaitUntil(InScene("Game"), 6);
  player.Wait(1.5f);
  player.Shot("start panel");
}

void Start(Player& player, int level) {
  player.Expect(Reads("Progress/Level", std::to_string(level)));
  player.TapUntil("Start", !Active("StartPanal"));
  player.Expect(Sent("Started", level));
  player.Wait(0.6f);
  player.Shot("under way");
}

// Plays the level to its win, and waits for the end panel.
void Win(Player& player, int level) {
  Start(player, level);
  Fly(player, Active("Magnet"));
  player.Wait(0.3f);
  player.Shot("the magnet");
  player.WaitUntil(EndPanelShows("WinText"), 4);
  player.Wait(0.6f);
  player.Shot("won");
  player.Expect(Sent("Completed", level));
  player.Expect({"the next level is stored", [=] { return StoredInt("Level_No") == level + 1; }});
}

void GoHome(Player& player) {
  player.TapUntil("LevelCompletePanal/Home", InScene("ModeSelection"));
  player.Wait(1);
  player.Shot("the hub again");
}

void FirstLevel(Player& player) {
  EnterTheGame(player);
  player.Expect({"the game is bought", [] { return StoredInt("MODE_7_unlock") == 1; }});
  Win(player, 1);
  player.Expect({"the target rose by 1 to 3", [] {
                   const int target = StoredInt("_score_Required");
                   return target >= 6 && target <= 8;
                 }});
  GoHome(player);
}

void TwoLevels(Player& player) {
  EnterTheGame(player);
  Win(player, 1);
  player.TapUntil("Next", InScene("Game") && Active("StartPanal") && Reads("Progress/Level", "2"));
  player.Wait(1.5f);
  player.Shot("level 2");
  Win(player, 2);
  GoHome(player);
}

void Lose(Player& player) {
  EnterTheGame(player);
  Start(player, 1);
  // Two taps, and then the heart is let fall onto the floor.
  Fly(player, Active("LevelCompletePanal") || Active("Magnet"), 2);
  player.Expect(!Active("Magnet"));
  player.WaitUntil(EndPanelShows("LossText"), 2);
  player.Wait(0.6f);
  player.Shot("lost");
  player.Expect(Sent("Failed", 1));
  player.Expect(Active("Retry") && !Active("Next"));
  player.Expect({"the level stays", [] { return StoredInt("Level_No") <= 1; }});
  GoHome(player);
}

const Save kCoinsForTheGame{{"TotalCoins", 100}};
const Script kFirst("heartline/1", {FirstLevel}, kCoinsForTheGame);
const Script kSecond("heartline/2", {TwoLevels}, kCoinsForTheGame);
const Script kFail("heartline/fail", {Lose}, kCoinsForTheGame);

}  // namespace
}  // namespace playthrough
