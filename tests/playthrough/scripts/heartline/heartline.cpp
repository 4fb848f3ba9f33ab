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
constexpr float kClearance = 155;
constexpr float kSink = 30;
// How far ahead of the heart the player looks for the next germ, and how far behind it a germ
// is passed: the heart's and the germ's reach together.
constexpr float kLookAhead = 360;
constexpr float kPassed = 70;
// Where the heart keeps when no germ is near: the middle of the screen, which follows it.
constexpr float kMiddle = 640;

Condition Sent(const std::string& status, int level, int times = 1) {
  return {std::to_string(times) + " \"" + status + "\" for level " + std::to_string(level),
          [=] { return EventCount(kEvent, status, std::to_string(level)) == times; }};
}

Condition Won() { return Active("LevelCompletePanal") && Active("WinText"); }
Condition Lost() { return Active("LevelCompletePanal") && Active("LossText"); }

// Where the heart should be to pass the germs that come next: above a floor germ, below a
// ceiling one, between the two of a gate. Empty when none is near.
std::optional<float> Aim(Vec2 heart) {
  std::optional<float> above, below;
  float nearest = kLookAhead;
  for (const char* side : {"FloorGerm", "CeilingGerm"}) {
    for (const Thing& head : Thing::All(std::string(side) + "/Head")) {
      const Vec2 at = head.Position();
      const float ahead = at.x - heart.x;
      if (ahead < -kPassed || ahead > nearest + 1) continue;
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

// Taps whenever the heart sinks below where it should be, at most `taps` times, until `done` or
// the end of the run. Every tap throws the heart up; the player never touches it otherwise. Once
// out of taps the heart falls, and that is seen every tenth of a second.
void Fly(Player& player, const Condition& done, int taps = 1000) {
  const Thing heart("Heart");
  float lastY = heart.Position().y;
  for (int frame = 0; !done.holds() && !Active("LevelCompletePanal").holds(); ++frame) {
    if (frame % (taps > 0 ? 30 : 6) == 29 % (taps > 0 ? 30 : 6)) {
      player.Shot(taps > 0 ? "flying" : "falling");
    }
    const Vec2 at = heart.Position();
    const bool falling = at.y <= lastY;
    lastY = at.y;
    if (taps > 0 && falling && at.y < Aim(at).value_or(kMiddle) - kSink) {
      player.TapAt(kTapPoint);
      --taps;
    } else {
      player.Wait(1.f / 60);
    }
  }
}

void Start(Player& player, int level) {
  player.WaitUntil(InScene("Game") && Reachable("Start"), 8);
  player.Expect(Reads("Progress/Level", std::to_string(level)));
  player.TapUntil("Start", !Active("StartPanal"));
}

// From the start panel to the end of the win. A run that is lost is played again.
void Win(Player& player, int level) {
  Start(player, level);
  player.Expect(Sent("Started", level));
  player.Wait(0.6f);
  player.Shot("under way");
  player.Step("fly to the target", Active("Magnet") || Won(), [&] {
    if (Lost().holds()) {
      player.Tap("Retry");
      player.WaitUntil(InScene("Game") && Reachable("Start"), 8);
      player.Tap("Start");
      player.WaitUntil(!Active("StartPanal"));
    }
    Fly(player, Active("Magnet") || Won());
  });
  player.Wait(0.3f);
  player.Shot("the magnet");
  player.WaitUntil(Won(), 4);
  player.Expect(Sent("Completed", level));
  // Each level is played from a save with no target in it, which means 5.
  player.Expect({"the target rose by 1 to 3", [] {
                   const int target = StoredInt("_score_Required");
                   return target >= 6 && target <= 8;
                 }});
}

// The hub is this game's selection screen: its mini-games panel holds the card.
const Clinic& HeartLine() {
  static const Clinic clinic = ArcadeGame({
      .name = "heartline",
      .order = 9,
      .card = "HeartLineCard",
      .modeKey = "MODE_7_unlock",
      .event = kEvent,
      .eventLevel = [](int level) { return std::to_string(level); },
      .keysAfter =
          [](int level) {
            return Save{{"Level_No", level + 1}};
          },
      .doneButton = "LevelCompletePanal/Home",
  });
  return clinic;
}

const Level kFirst(HeartLine(), 1, [](Player& player) {
  player.Wait(0.8f);
  player.Shot("logo");
  player.Wait(1.2f);
  player.Shot("the red fade");
  Win(player, 1);
});

const Level kSecond(HeartLine(), 2, [](Player& player) { Win(player, 2); });

// Bought with the coins it costs, lost by letting the heart fall, begun again, and left for the
// hub.
void BuyAndLose(Player& player) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("HeartLineCard", InScene("HeartLine"));
  player.TimeFromHere();
  player.Expect({"the game is bought", [] { return StoredInt("MODE_7_unlock") == 1; }});
  player.Expect({"it cost 100 coins", [] { return Coins() == 0; }});
  Start(player, 1);
  Fly(player, Lost(), 2);
  player.Expect(!Active("Magnet"));
  player.WaitUntil(Lost(), 2);
  player.Wait(0.6f);
  player.Shot("lost");
  player.Expect(Sent("Failed", 1));
  player.Expect(Active("Retry") && !Active("Next"));
  player.Expect({"the level stays", [] { return StoredInt("Level_No") <= 1; }});
  player.TapUntil("Retry", !Active("LevelCompletePanal"));
  Start(player, 1);
  player.Expect(Sent("Started", 1, 2));
  Fly(player, Lost(), 1);
  player.WaitUntil(Lost(), 2);
  player.Expect(Sent("Failed", 1, 2));
  player.TimeNoMore();
  player.TapUntil("LevelCompletePanal/Home", InScene("ModeSelection"));
  player.Wait(1);
  player.Shot("the hub again");
}

const Script kFail("heartline/fail", {BuyAndLose}, {{"TotalCoins", 100}});

}  // namespace
}  // namespace playthrough
