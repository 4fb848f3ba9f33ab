/*
 * Runs the start screen and the menu's animated character. The splash stores how many levels are
 * marked, while its routine moves on to scene 1 after half a second.
 */
#include "foot/shell/splash_manager.h"

#include "foot/shell/keys.h"

namespace foot {

void SplashManager::OnCreate() {
  using namespace MyConstants_FootSurgery;
  // The stored 1 keeps later launches from marking level 1 again.
  if (MyUtils::GetInt(FIRST_LAUNCH) == 0) {
    MyUtils::SetInt(FIRST_LAUNCH, 1);
    Mark(1);
  }
}

void SplashManager::OnStart() {
  StartRoutine(&SplashManager::Loading);
  int played = 0;
  for (int level = 1; level <= kLevelCount; ++level) played += IsMarked(level) ? 1 : 0;
  MyUtils::SetInt(MyConstants_FootSurgery::LEVELS_PLAYED, played);
  LogDebug("Played Levels Count: {}", MyUtils::GetInt(MyConstants_FootSurgery::LEVELS_PLAYED));
}

Routine SplashManager::Loading() {
  co_await Seconds(0.5f);
  LoadScene(1);
}

void MainMenuCharacterAnim::OnStart() {
  character = node().image();
  character->picture = FrameOf(frame);
  CallEvery(0.1f, 0.1f, &MainMenuCharacterAnim::Step);
}

void MainMenuCharacterAnim::Step() {
  // At the top the frames run 15, 16, 16, 15: the first step past 16 only sets resting_, the
  // second turns round and moves.
  const int next = frame + direction_;
  if (next < 1 || next > kFrames) {
    // Stays one more step at the end, then turns.
    if (resting_) {
      direction_ = -direction_;
      resting_ = false;
      frame += direction_;
    } else {
      resting_ = true;
    }
  } else {
    frame = next;
  }
  character->picture = FrameOf(frame);
}

Picture MainMenuCharacterAnim::FrameOf(int number) { return fmt::format("foot/char/{}", number); }

}  // namespace foot
