#include "eye/clinic.h"

namespace playthrough {
namespace {

void Fit(Player& player, const std::string& eye, const std::string& number) {
  const Thing lens("Case/" + number), slot(eye + "/Slot");
  player.Step("lens " + number + " to " + eye, Shows(slot, "eye/lenses/fitted_" + number), [&] {
    player.Wait(0.8f);
    if (!lens.IsReachable()) return player.Tap(lens.Position().x < 360 ? "PageLeft" : "PageRight");
    player.Grab(lens);
    player.Carry(slot, {.offset = {0, -170}});  // from below, past the other slot
    player.Carry(slot);
    player.Wait(0.1f);
  });
}

// The blurred board of each eye shows the number that it needs.
std::string NumberOnBoard(const std::string& eye) {
  return {Thing(eye + "/Board").Picture().back()};
}

void FitLenses(Player& player) {
  player.WaitUntil(Reachable("Case/1"));
  const std::string left = NumberOnBoard("LeftEye"), right = NumberOnBoard("RightEye");
  Fit(player, "LeftEye", left);
  player.WaitUntil(Shows("LeftEye/Mark", "eye/sight/tick"));
  Fit(player, "RightEye", right);
}

// A stray tap on a locked frame, with no video ready, leaves a notice in the way.
void CloseNotice(Player& player) {
  if (Thing("VideoUnavailableClose").IsActive()) player.Tap("VideoUnavailableClose");
}

// The pair flies up from its card, and is hers once it has flown to her face; while it is on its
// way, the player watches.
void Wear(Player& player, const std::string& shape) {
  const Condition chosen = Shows("Worn", "eye/glasses/" + shape);
  player.Step("wear " + shape, chosen && Shown("Worn"), [&] {
    CloseNotice(player);
    if ((chosen && Shown("Flying")).holds()) return player.Wait(0.2f);
    player.Tap("Shelf/" + shape);
  });
  player.Wait(1.2f);
}

void Finish(Player& player) {
  player.Step("finish", LevelComplete(), [&] {
    CloseNotice(player);
    player.Tap("Finish");
  });
}

void TryFrames(Player& player) {
  // A new player looks first, until the hand points at a pair.
  player.WaitUntil(Shown("FramesGame/Hand"), 12);
  player.Wait(1.2f);
  for (const char* shape : {"round", "cat", "square"}) Wear(player, shape);
  Finish(player);
}

void WinAFrame(Player& player) {
  player.Step("win the stars", !Active("star/VideoBadge") && Active("Shelf"), [&] {
    CloseNotice(player);
    player.WatchVideo("Shelf/star");
  });
  Wear(player, "star");
  player.Expect(Active("heart/VideoBadge"));
  Finish(player);
}

const Level kLenses(EyeClinic(), 7, FitLenses);
const Level kFrames(EyeClinic(), 8, TryFrames);
const Level kVideoFrame(EyeClinic(), 8, WinAFrame, {"video", {}, {}});

}  // namespace
}  // namespace playthrough
