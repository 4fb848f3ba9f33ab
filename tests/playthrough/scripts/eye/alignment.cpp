#include <cmath>

#include "eye/clinic.h"

namespace playthrough {
namespace {

// Holds an arrow while the marker has far to go, and taps it for the last steps.
void WalkMarker(Player& player, const std::string& eye) {
  constexpr float kNear = 30, kThere = 2;
  const auto way = [&] {
    return Thing(eye + "/Goal").Position() - Thing(eye + "/Marker").Position();
  };
  const int axis = std::abs(way().x) > kThere ? 0 : 1;
  const char* const arrows[2][2] = {{"/Left", "/Right"}, {"/Down", "/Up"}};
  player.Grab(eye + arrows[axis][way()[axis] > 0]);
  player.WaitUntil({"the marker is near", [&] { return std::abs(way()[axis]) < kNear; }}, 3);
}

void PlayAlignment(Player& player) {
  player.WaitUntil(Active("LeftEye"));
  player.Step("close the greeting", !Active("AfterSurgery"),
              [&] { player.Tap("AfterSurgery/Close"); });
  // A new player looks first, and the hand shows which arrow to press.
  player.Wait(2.6f);
  for (const std::string eye : {"LeftEye", "RightEye"}) {
    player.Step("aim " + eye, Shown(eye + "/Tick"), [&] { WalkMarker(player, eye); });
  }
}

const Level kAlignment(EyeClinic(), 2, PlayAlignment);

}  // namespace
}  // namespace playthrough
