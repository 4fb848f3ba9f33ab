#include <string>

#include "script/script.h"

namespace playthrough {
namespace {

constexpr const char* kEvent = "LevelProgression_Jump";

Condition Sent(const std::string& status, int level, int times = 1) {
  return {std::to_string(times) + " \"" + status + "\" for level " + std::to_string(level),
          [=] { return EventCount(kEvent, status, std::to_string(level)) == times; }};
}

Condition Won() { return Active("LevelCompleted") && Reachable("Next"); }
[[maybe_unused]] Condition Lost() { return Active("LevelFailed") && Reachable("Restart"); }

void Start(Player& player, int level) {
  player.WaitUntil(InScene("Main") && Reachable("Play"), 8);
  player.Shot("the start screen");
  player.Expect(Reads("Header/Figures", "Level: " + std::to_string(level)));
  player.TapUntil("Play", !Active("Play"));
  player.Expect(Sent("Started", level));
}

// The platform of the hop-th jump, as the path has grown it: the hopper lands on it after the tap.
std::string ColourOf(int hop) { return Thing::All("Plane").at(hop - 1).Tag(); }

// Hops the whole path, reading each platform's colour and tapping its side. With `wrongAt`, that
// hop is tapped on the other side.
void Hop(Player& player, int platforms, int wrongAt = 0) {
  player.WaitUntil(Reachable("RedButton") && Reachable("YellowButton"), 4);
  const std::string total = "/" + std::to_string(platforms);
  // The hopper is carried to the start and waits a moment before the first hop.
  player.Wait(1.1f);
  for (int hop = 1; hop <= platforms; ++hop) {
    player.WaitUntil(Reads("Score", std::to_string(hop - 1) + total), 3);
    const bool red = ColourOf(hop) == "RedPlane";
    player.Tap(red != (hop == wrongAt) ? "RedButton" : "YellowButton");
    if (hop % 4 == 1) player.Shot("hop " + std::to_string(hop));
    if (hop == wrongAt) return;
  }
}

void Win(Player& player, int level) {
  Start(player, level);
  Hop(player, 5 * level);
  player.WaitUntil(Won(), 4);
  player.Wait(0.5f);
  player.Shot("level complete");
  player.Expect(Sent("Completed", level) && Sent("Failed", level, 0));
}

const Clinic& Jump() {
  static const Clinic clinic{
      .name = "jump",
      .order = 5,
      .card = "GamesCard",
      .modeKey = "MODE_5_unlock",
      .price = 100,
      .selectionScene = "ModeSelection",
      .event = "",
      .keysAfter =
          [](int level) {
            return Save{{"CurrentLevel", level + 1}};
          },
      .choose = [](Player& player, int) { player.Tap("JumpCard"); },
      .reward = 0,
      .isComplete = [] { return Won().holds(); },
      .doneButton = "Home",
      .inCampaign = false,
  };
  return clinic;
}

const Level kFirst(Jump(), 1, [](Player& player) { Win(player, 1); });
const Level kSecond(Jump(), 2, [](Player& player) { Win(player, 2); });

}  // namespace
}  // namespace playthrough
