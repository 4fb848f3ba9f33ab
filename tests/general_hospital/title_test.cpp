/*
 * Checks when the opening scenes give way to the next, by looking just before and just after the
 * moment due, and that the title keeps to the stored music switch.
 */
#include "general_hospital/music.h"
#include "hospital_test.h"

namespace general_hospital {
namespace {

using Title = HospitalTest;

TEST_F(Title, TheStartingSceneMovesOnAfterThreeSeconds) {
  LoadScene(kStartingScene);
  RunSeconds(2.9f);
  EXPECT_EQ(CurrentSceneName(), kStartingScene);
  RunSeconds(0.2f);
  EXPECT_EQ(CurrentSceneIndex(), 1);
}

TEST_F(Title, PlayLeadsToTheSelectionFourSecondsLaterBehindTheLoadingPanel) {
  Enter(kTitleScene);
  Tap(Named("Play"));
  RunFrames(1);
  EXPECT_TRUE(Named("Loading").IsActive());
  // A second press during the wait must neither restart it nor cut it short.
  Tap(Named("Play"));
  RunSeconds(3.8f);
  EXPECT_EQ(CurrentSceneName(), kTitleScene);
  RunSeconds(0.3f);
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
}

TEST_F(Title, KeepsTheTunePausedWhenTheMusicIsOff) {
  MyUtils::SetInt(MyConstants_Genral::MUSIC, 1);
  Enter(kTitleScene);
  EXPECT_FALSE(DontDestroy::instance->node().Require<AudioSource>().IsPlaying());
}

}  // namespace
}  // namespace general_hospital
