/*
 * Drives the selection scene by its stored settings: a test writes the keys, enters the scene and
 * reads the outcome off the level buttons, the tune or the settings strip. The keys are written
 * before Enter, so that the scene opens with them. The tune outlives a change of scene and is
 * followed through DontDestroy::instance. The last test taps a level and samples the loading panel
 * frame by frame.
 */
#include "general_hospital/music.h"
#include "hospital_test.h"

namespace general_hospital {
namespace {

class Selection : public HospitalTest {
 protected:
  static std::vector<bool> OpenLevels() {
    std::vector<bool> open;
    for (int level = 1; level <= kLevelCount; ++level) {
      open.push_back(Named(fmt::format("Level{}", level)).Require<Button>().interactable);
    }
    return open;
  }
};

TEST_F(Selection, OpensTheLevelsWhoseKeysHoldOne) {
  struct Case {
    std::vector<std::pair<std::string_view, int>> keys;
    std::vector<bool> open;
  };
  // Level 1 is open with no key set, and a key's number is not always its level: the 1 key opens
  // level 2, while the 3 and 8 keys open levels 3 and 8. A stored 2 opens nothing.
  const std::vector<Case> cases{
      {{}, {true, false, false, false, false, false, false, false}},
      {{{"Genrallevel_1_unlock", 1}}, {true, true, false, false, false, false, false, false}},
      {{{"Genrallevel_1_unlock", 2}}, {true, false, false, false, false, false, false, false}},
      {{{"Genrallevel_3_unlock", 1}, {"Genrallevel_8_unlock", 1}},
       {true, false, true, false, false, false, false, true}},
  };
  for (const Case& each : cases) {
    // Clears what the case before stored, or its levels would still be open in this one.
    for (const auto key : MyConstants_Genral::kLevelKeys) settings::SetInt(key, 0);
    for (const auto& [key, value] : each.keys) settings::SetInt(key, value);
    Enter(kSelectionScene);
    EXPECT_EQ(OpenLevels(), each.open);
  }
}

TEST_F(Selection, KeepsOneTuneFromTheSelectionThroughTheLevelsAndEndsItOnLeaving) {
  Enter(kSelectionScene);
  // Kept to compare with later instances; it reads as empty once the object is gone, which the
  // last check relies on.
  const Ref<DontDestroy> music = DontDestroy::instance;
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->node().Require<AudioSource>().IsPlaying());
  Enter(kLevelScenes[0]);
  Enter(kSelectionScene);
  EXPECT_EQ(DontDestroy::instance.get(), music.get());
  EXPECT_EQ(FindAll<DontDestroy>().size(), 1u);
  Enter("Outside");
  EXPECT_FALSE(music);
}

TEST_F(Selection, TheStoredMusicSwitchKeepsTheTunePausedAndTheButtonFlipsIt) {
  // A stored 1 means off: after the flip the key holds 0 and the tune plays.
  MyUtils::SetInt(MyConstants_Genral::MUSIC, 1);
  Enter(kSelectionScene);
  AudioSource& tune = DontDestroy::instance->node().Require<AudioSource>();
  EXPECT_FALSE(tune.IsPlaying());
  Tap(Named("Settings"));
  RunSeconds(1);
  Tap(Named("Music"));
  RunFrames(2);
  EXPECT_TRUE(tune.IsPlaying());
  EXPECT_EQ(MyUtils::GetInt(MyConstants_Genral::MUSIC), 0);
}

// The stored key, not the strip, says which way it goes: left open before, the first tap is lost.
TEST_F(Selection, TheSettingsStripFollowsItsStoredKey) {
  MyUtils::SetInt(MyConstants_Genral::SETTING, 1);
  Enter(kSelectionScene);
  const Vec2 home = PixelOf(Named("Home"));
  Tap(Named("Settings"));
  RunSeconds(1);
  EXPECT_EQ(PixelOf(Named("Home")), home);
  EXPECT_EQ(MyUtils::GetInt(MyConstants_Genral::SETTING), 0);
  Tap(Named("Settings"));
  RunSeconds(1);
  EXPECT_NE(PixelOf(Named("Home")), home);
}

}  // namespace
}  // namespace general_hospital

namespace general_hospital {
namespace {

TEST_F(HospitalTest, TheLoadingBarFillsInStepsAndItsDotsLightInTurn) {
  Enter(kSelectionScene);
  Tap(Named("Level1"));
  ASSERT_TRUE(RunUntil([] { return Named("Loading").IsActive(); }, 1));
  const Image& bar = Named("Loading").Descendant("Progress")->Descendant("Fill")->Require<Image>();
  std::vector<int> dotsLit;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    int lit = 0;
    for (const char* dot : {"Dot1", "Dot2", "Dot3"}) lit += Named(dot).IsActive();
    // Notes a count only when it changes, so 60 frames shrink to the order of the steps.
    if (dotsLit.empty() || dotsLit.back() != lit) dotsLit.push_back(lit);
  }
  EXPECT_THAT(dotsLit, testing::ElementsAre(1, 2, 3, 1, 2, 3));  // 0.2 s each
  // One second has passed: 0.7 s of steps at 0.03 s is 23, and the one at 0.3 s makes 24, a fill
  // of 0.216.
  EXPECT_NEAR(bar.FillAmount(), 0.009f * 24, 0.02f);  // a step every 0.03 s after the first 0.3 s
}

}  // namespace
}  // namespace general_hospital
