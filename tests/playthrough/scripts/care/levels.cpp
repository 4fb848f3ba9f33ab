#include "care/care.h"

namespace playthrough::care {
namespace {

// Soap, then the shower; the pictures are shared.
const Level kWash(CareGame(), 1, [](Player& player) {
  Start(player);
  Lather(player, Active("Shower"));
  Rinse(player, Done("Shower"));
  Share(player);
});

// The trimmer, then the clippers.
const Level kTrim(CareGame(), 2, [](Player& player) {
  Start(player);
  Shave(player, Active("NailCutter"));
  Clip(player, Done("NailCutter"));
});

// Clippers, scrubber, tweezers.
const Level kGroom(CareGame(), 3, [](Player& player) {
  Start(player);
  Clip(player, Active("Scrubber"));
  Scrub(player, Active("Tweezer"));
  Squeeze(player, Done("Tweezer"));
});

// The sole: glass, then pins.
const Level kSplinters(CareGame(), 4, [](Player& player) {
  Start(player);
  PullOut(player, "GlassPicker", "GlassPiece", Active("PinPicker"));
  PullOut(player, "PinPicker", "PinPiece", Done("PinPicker"));
});

// Six tools, with a turn of the foot before the splinters.
const Level kEverything(CareGame(), 5, [](Player& player) {
  Start(player);
  Lather(player, Active("Shower"));
  Rinse(player, Active("Trimmer"));
  Shave(player, Active("Tweezer"));
  Squeeze(player, Active("GlassPicker"));
  PullOut(player, "GlassPicker", "GlassPiece", Active("PinPicker"));
  PullOut(player, "PinPicker", "PinPiece", Done("PinPicker"));
});

// The hand: clippers, then cream; its last tool ends the level as a foot's does.
const Level kHand(CareGame(), 6, [](Player& player) {
  Start(player);
  ClipNail(player, Active("Cream"));
  Cream(player, Done("Cream"));
});

// After the designed levels, each is made up: a foot's one or two tools with what must come
// before and after them, or the hand.
const Level kMadeUp(CareGame(), 7, PlayWhatComes);
const Level kMadeUpAgain(CareGame(), 8, PlayWhatComes);

}  // namespace
}  // namespace playthrough::care

namespace playthrough::care {
namespace {

// Five made-up levels in a row, each begun from the last one's Next: the foot's and the hand's
// by the toss of a coin, each paying 100 coins once and leaving the index where it is.
void MadeUpInARow(Player& player) {
  EnterHub(player);
  EnterClinic(player, CareGame());
  for (int level = 0; level < 5; ++level) {
    const int coins = Coins();
    PlayWhatComes(player);
    player.WaitUntil(Reachable("CompletePanel/Next"), 6);
    player.Wait(1.6f);
    player.Shot("done");
    player.Expect({"100 coins more", [=] { return Coins() == coins + 100; }});
    player.Expect({"the index stays", [] { return StoredInt("CurrentLevelIndex_Hyper") == 6; }});
    player.TapUntil("CompletePanel/Next", !Active("CompletePanel"));
  }
}

const Script kMadeUpInARow("care/made-up", {MadeUpInARow},
                           {{"MODE_4_unlock", 1}, {"CurrentLevelIndex_Hyper", 6}});

}  // namespace
}  // namespace playthrough::care

namespace playthrough::care {
namespace {

// The advert that pausing shows, which would take the presses meant for the scene under it.
bool AdvertLeftOver() { return Active("AdMediumRectangle").holds(); }

// Restart, then Home from the hand's pause panel: Restart brings the patient card again and Home
// starts the game afresh from its first screen, each with the clock going and no advert left
// over it, nothing paid and the level still to play.
void HomeFromTheHand(Player& player) {
  EnterHub(player);
  EnterClinic(player, CareGame());
  Start(player);
  AwaitTool(player, "Clipper");
  const int coins = Coins();
  player.Step("start again from the pause panel", !Active("Clipper"), [&] {
    if (!Active("PausePanel").holds()) player.Tap("Pause");
    player.Tap("PausePanel/Restart");
  });
  player.WaitUntil(Active("PatientCard"), 10);
  player.Expect({"no advert is left over the patient card", [] { return !AdvertLeftOver(); }});
  Start(player);
  AwaitTool(player, "Clipper");
  player.Step("go home from the pause panel", !InScene("Gameplay_Hyper"), [&] {
    if (!Active("PausePanel").holds()) player.Tap("Pause");
    player.Tap("PausePanel/Home");
  });
  player.WaitUntil(InScene("MainMenu"), 20);
  player.Expect({"no advert is left over the main menu", [] { return !AdvertLeftOver(); }});
  player.Expect({"the clock goes", [] { return !IsClockStopped(); }});
  player.Expect({"nothing is paid", [=] { return Coins() == coins; }});
  player.Expect(
      {"the hand is still to play", [] { return StoredInt("CurrentLevelIndex_Hyper") == 5; }});
}

const Script kHomeFromTheHand("care/hand-home", {HomeFromTheHand},
                              {{"MODE_4_unlock", 1}, {"CurrentLevelIndex_Hyper", 5}});

}  // namespace
}  // namespace playthrough::care
