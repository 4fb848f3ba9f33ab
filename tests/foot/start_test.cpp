#include "clinic_test.h"
#include "foot/shell/splash_manager.h"

namespace foot {
namespace {

using namespace MyConstants_FootSurgery;

class StartTest : public ClinicTest {};

TEST_F(StartTest, TheFirstLaunchMarksLevelOneAndEveryLaunchCountsTheMarks) {
  LoadScene(kSplashScene);
  RunFrames(2);
  EXPECT_EQ(MyUtils::GetInt(FIRST_LAUNCH), 1);
  EXPECT_TRUE(IsMarked(1));
  EXPECT_EQ(MyUtils::GetInt(LEVELS_PLAYED), 1);

  MyUtils::SetInt(SurgeryMark(1), 0);  // the first launch is over: the mark is not made again
  Mark(3);
  Mark(4);
  LoadScene(kSplashScene);
  RunFrames(2);
  EXPECT_FALSE(IsMarked(1));
  EXPECT_EQ(MyUtils::GetInt(LEVELS_PLAYED), 2);
}

TEST_F(StartTest, TheMenuCharacterGoesUpAndDownShowingEachEndTwice) {
  LoadScene(kMainMenuScene);
  RunFrames(1);
  std::vector<int> frames;
  for (int step = 0; step < 35; ++step) {
    frames.push_back(Find<MainMenuCharacterAnim>()->frame);
    RunSeconds(0.1f);
  }
  std::vector<int> expected;
  for (int i = 1; i <= 16; ++i) expected.push_back(i);
  for (int i = 16; i >= 1; --i) expected.push_back(i);
  expected.push_back(1);
  expected.push_back(2);
  expected.push_back(3);
  EXPECT_EQ(frames, expected);
}

TEST_F(StartTest, PlayLeadsToTheHubOnceHoweverOftenItIsTapped) {
  Enter(kMainMenuScene);
  RunSeconds(2.5f);  // the button has sprung in
  Tap(Named("Play"));
  Tap(Named("Play"));
  RunSeconds(2.5f);
  EXPECT_EQ(CurrentSceneName(), shell::kHubScene);
}

}  // namespace
}  // namespace foot
