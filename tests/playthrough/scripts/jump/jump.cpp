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
Condition Lost() { return Active("LevelFailed") && Reachable("Restart"); }

void Start(Player& player, int level) {
  player.WaitUntil(InScene("Main") && Reachable("Play"), 8);
  player.Shot("the start screen");
  player.Expect(Reads("Header/Figures", "Level: " + std::to_string(level)));
  player.TapUntil("Play", !Active("Play"));
  player.Expect(Sent("Started", level));
}

// The platform of the hop-th jump, as the path has grown it: the hopper lands on it after the tap.
std::string ColourOf(int hop) { return Thing::All("Plane").at(hop - 1).Tag(); }

// How many hops the score has counted.
int HopsDone(int platforms) {
  for (int hops = platforms; hops > 0; --hops) {
    if (Reads("Score", std::to_string(hops) + "/" + std::to_string(platforms)).holds()) return hops;
  }
  return 0;
}

// Hops the rest of the path, reading each platform's colour and tapping its side. With `wrongAt`,
// that hop is tapped on the other side.
void Hop(Player& player, int platforms, int wrongAt = 0) {
  player.WaitUntil(Reachable("RedButton") && Reachable("YellowButton"), 4);
  const std::string total = "/" + std::to_string(platforms);
  // The hopper is carried to the start and waits a moment before the first hop.
  if (HopsDone(platforms) == 0) player.Wait(1.1f);
  for (int hop = HopsDone(platforms) + 1; hop <= platforms; ++hop) {
    player.WaitUntil(Reads("Score", std::to_string(hop - 1) + total), 3);
    const bool red = ColourOf(hop) == "RedPlane";
    player.Tap(red != (hop == wrongAt) ? "RedButton" : "YellowButton");
    if (hop % 4 == 1) player.Shot("hop " + std::to_string(hop));
    if (hop == wrongAt) return;
  }
}

// A run lost to a stray tap is begun again, as a child would.
void HopToTheEnd(Player& player, int level) {
  player.Step("hop to the end", Won(), [&] {
    if (Lost().holds()) {
      player.Tap("Restart");
      player.WaitUntil(Reachable("Play"), 4);
      player.Tap("Play");
      player.WaitUntil(!Active("Play"), 2);
    }
    Hop(player, 5 * level);
    player.WaitUntil(Won() || Lost(), 4);
  });
}

void Win(Player& player, int level) {
  Start(player, level);
  HopToTheEnd(player, level);
  player.Wait(0.5f);
  player.Shot("level complete");
  player.Expect(Sent("Completed", level));
}

const Clinic& Jump() {
  static const Clinic clinic = ArcadeGame({
      .name = "jump",
      .order = 7,
      .card = "JumpCard",
      .modeKey = "MODE_5_unlock",
      .event = kEvent,
      .eventLevel = [](int level) { return std::to_string(level); },
      .keysAfter =
          [](int level) {
            return Save{{"CurrentLevel", level + 1}};
          },
      .doneButton = "Home",
  });
  return clinic;
}

const Level kFirst(Jump(), 1, [](Player& player) { Win(player, 1); });
const Level kSecond(Jump(), 2, [](Player& player) { Win(player, 2); });

// A child who stops on a pad of level 2: it rocks, then goes under, and the hopper with it, who
// bobs up sad in the water beside where it went in; the run begun again is won.
void WaitTooLong(Player& player) {
  Start(player, 2);
  // The first hop, begun again if a stray tap has lost the run first.
  player.Step("hop once", Reads("Score", "1/10"), [&] {
    if (Lost().holds()) player.Tap("Restart");
    player.WaitUntil(Reachable("RedButton") && Reachable("YellowButton"), 4);
    player.Wait(1.1f);
    player.Tap(ColourOf(1) == "RedPlane" ? "RedButton" : "YellowButton");
    player.WaitUntil(Reads("Score", "1/10"), 3);
  });
  const int started = EventCount(kEvent, "Started", "2");
  const int failed = EventCount(kEvent, "Failed", "2");
  player.Wait(10);
  player.Shot("the pad rocks");
  player.WaitUntil(Lost(), 40);
  player.Wait(0.5f);
  player.Shot("gone under");
  player.Expect(Sent("Failed", 2, failed + 1) && Active("InThePond") && Active("Bee"));
  // Begun again, the run starts at once.
  player.Tap("Restart");
  player.WaitUntil(Reachable("RedButton") && Reachable("YellowButton"), 4);
  player.Expect(Sent("Started", 2, started + 1));
  HopToTheEnd(player, 2);
  player.Expect(Sent("Completed", 2));
}

const Level kSecondWaited(Jump(), 2, WaitTooLong, {.name = "waited"});

// Swipes the carousel one hopper to the left, bringing the next one to the middle.
void SwipeToNext(Player& player) {
  player.PressAt({500, 700});
  player.MoveFinger({-140, 0}, 500);
  player.Release();
  player.Wait(0.6f);
}

void SwipeToPrevious(Player& player) {
  player.PressAt({200, 700});
  player.MoveFinger({140, 0}, 500);
  player.Release();
  player.Wait(0.6f);
}

// Through the settings, which the gear opens again when a slip has closed them.
void SwitchTheMusic(Player& player, bool on) {
  const Condition switched{on ? "the music is on" : "the music is off",
                           [on] { return StoredInt("MusicPreference") == (on ? 1 : 0); }};
  player.Step(on ? "switch the music on" : "switch the music off", switched, [&] {
    if (!Active("SettingsPanel").holds()) {
      player.Tap("Settings");
      player.Wait(0.2f);
    }
    const char* button = on ? "MusicOff" : "MusicOn";
    if (Reachable(button).holds()) player.Tap(button);
  });
}

// Bought from the hub, a run lost by a wrong colour, a hopper bought with the game's coins and
// chosen, the daily gift taken into the gem wallet, the music switched off and on, and home again.
void BuyLoseAndChoose(Player& player) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("JumpCard", InScene("Main"));
  player.TimeFromHere();
  player.Expect({"the game is bought", [] { return StoredInt("MODE_5_unlock") == 1; }});
  player.Expect({"it cost 100 coins", [] { return Coins() == 0; }});
  Start(player, 1);
  Hop(player, 5, 2);
  player.WaitUntil(Lost(), 4);
  player.Wait(0.5f);
  player.Shot("a wrong colour");
  player.Expect(Sent("Failed", 1) && !Active("Next"));
  player.TapUntil("Share", Active("SharePanel"));
  player.Expect(Active("Clip") && !Active("Picture"));
  player.Tap("SwitchFormat");
  player.Wait(0.3f);
  player.Shot("the run's picture");
  player.Expect(!Active("Clip") && (Active("Picture") || Active("No picture yet")));
  player.TapUntil("CloseShare", !Active("SharePanel"));

  player.TapUntil("Characters", InScene("_JumpCharacterSelection"));
  player.Wait(0.5f);
  player.Shot("the characters");
  player.Expect(Reads("Name", "FROGGY") && Reachable("Select"));
  SwipeToNext(player);
  player.Shot("the chick");
  player.Expect(Reads("Name", "CHICK") && Reachable("Unlock") && !Active("Select"));
  player.Tap("Unlock");
  player.WaitUntil(Reachable("Select"), 2);
  player.Expect({"the chick cost 60 of the game's 100 coins",
                 [] { return StoredInt("COINS") == 40 && StoredInt("CHICK") == 1; }});
  player.Wait(0.3f);
  player.Shot("the chick bought");
  SwipeToNext(player);
  player.Expect(Reads("Name", "BUNNY") && Reachable("Lock") && !Active("Select"));
  player.Shot("too dear");
  SwipeToPrevious(player);
  player.Expect(Reads("Name", "CHICK"));
  // A stray tap on a side look brings that look to the middle, as a child's would: the chick is
  // brought back before each press of Choose.
  player.Step("choose the chick", InScene("Main"), [&] {
    if (Reads("Name", "BUNNY").holds()) SwipeToPrevious(player);
    if (Reads("Name", "FROGGY").holds()) SwipeToNext(player);
    player.Tap("Select");
  });
  player.Expect({"the chick is chosen", [] { return StoredInt("ARCADE_CURRENT_CHARACTER") == 1; }});
  player.WaitUntil(Reachable("Gift"), 4);
  player.Shot("the chick at the start");

  player.Tap("Gift");
  player.Wait(1);
  player.Shot("the gift shakes");
  player.WaitUntil(Reachable("CloseGift"), 8);
  player.Shot("the gift");
  player.Expect({"the gift paid gems, a multiple of 5 from 20 to 50", [] {
                   const int gems = StoredInt("ARCADE_COINS");
                   return gems >= 20 && gems <= 50 && gems % 5 == 0;
                 }});
  player.TapUntil("CloseGift", !Active("GiftPanel"));

  SwitchTheMusic(player, false);
  player.Shot("the settings");
  SwitchTheMusic(player, true);
  player.TapUntil("CloseSettings", !Active("SettingsPanel"));
  player.TimeNoMore();
  player.TapUntil("Home", InScene("ModeSelection"));
  player.Wait(1);
  player.Shot("the hub again");
}

const Script kCharacters("jump/characters", {BuyLoseAndChoose}, {{"TotalCoins", 100}});

}  // namespace
}  // namespace playthrough
