#include "clinic_test.h"
#include "foot/shell/scenes/frame.h"
#include "services/analytics.h"
#include "shell/scenes/fixtures.h"
#include "shell/sound/sound_controller.h"

namespace foot {
namespace {

using namespace MyConstants_FootSurgery;

// A level scene with nothing on its stage, which plays level `level`.
class FrameTest : public ClinicScenesTest {
 protected:
  FrameTest() : ClinicScenesTest(Scenes, shell::kHubScene) {}

  static void Scenes(SceneCatalogue& catalogue) {
    AddScenes(catalogue);
    catalogue.Add("Level", [](Scene& scene) { AddLevelFrame(scene, level); });
  }
  static int Events(const char* stage, int number) {
    return services::CountLevelProgress("LevelProgression", stage, fmt::format("Level{}", number));
  }
  static SoundController_Foot& Sound() { return Sounds(); }

  static inline int level = 1;
};

TEST_F(FrameTest, TheEndOfALevelStoresTheNextKeyOnlyAndItsPopupLeadsBackToTheSelection) {
  const struct {
    int level;
    std::string_view key;
  } cases[] = {{1, LEVEL_2_UNLOCK}, {4, LEVEL_5_UNLOCK}, {11, LEVEL_12_UNLOCK}, {12, ""}};
  for (const auto& [number, key] : cases) {
    level = number;
    for (const auto& each : kLevelKeys) MyUtils::SetInt(each, 0);
    const int coins = MyUtils::GetInt(shell::MyConstants::TotalCoins);
    Enter("Level");
    EXPECT_EQ(Events("Started", number), 1) << number;
    Find<LastPopup>()->LastPopUpScaleUp();
    EXPECT_EQ(Events("Completed", number), 1) << number;
    for (const auto& each : kLevelKeys)
      EXPECT_EQ(MyUtils::GetInt(each), each == key) << number << each;
    RunSeconds(1.1f);
    EXPECT_FALSE(Named("FinishPop").IsActive());
    RunSeconds(0.2f);
    ASSERT_TRUE(Named("FinishPop").IsActive());
    Tap(Named("Done"));
    RunFrames(2);
    EXPECT_EQ(CurrentSceneName(), kSelectionScene) << number;
    EXPECT_EQ(Events("Next", number), 1) << number;
    EXPECT_EQ(MyUtils::GetInt(shell::MyConstants::TotalCoins), coins);
  }
}

TEST_F(FrameTest, TheStoredSwitchPausesTheMusicAndTheButtonFlipsIt) {
  shell::AddHubSound(*std::make_unique<Scene>(SceneRoot()));
  MyUtils::SetInt(SOUND, 1);
  Enter("Level");
  EXPECT_FALSE(Sound().audioSourceForBgMusic->IsPlaying());
  EXPECT_FALSE(shell::SoundController::_sc->node().IsActive());
  Tap(Named("Settings"));
  RunSeconds(0.6f);
  Tap(Named("Music"));
  EXPECT_EQ(MyUtils::GetInt(SOUND), 0);
  EXPECT_TRUE(Sound().audioSourceForBgMusic->IsPlaying());
  Tap(Named("Music"));
  EXPECT_EQ(MyUtils::GetInt(SOUND), 1);
  EXPECT_FALSE(Sound().audioSourceForBgMusic->IsPlaying());
}

TEST_F(FrameTest, TheShowerLoopsUntilAFinishVoiceAndGoodJobCutsAContinuousSound) {
  Enter("Level");
  AudioSource& continuous = *Sound().audioSourceForContinousSounds;
  Sound().ShowerSound();
  Sound().TapOnWoundSound();
  EXPECT_TRUE(continuous.loop);
  Sound().FinishParticlesSound(Sound()._sadString);
  EXPECT_FALSE(continuous.loop);
  EXPECT_NE(std::ranges::find(Sound()._sadSound, continuous.clip), Sound()._sadSound.end());
  Sound().FinishParticlesSound("");
  EXPECT_NE(std::ranges::find(Sound()._happySound, continuous.clip), Sound()._happySound.end());
  Sound().GoodJobSound();
  EXPECT_EQ(continuous.clip, Clip("foot/good_job"));
}

TEST_F(FrameTest, TheSettingsBarRemembersItWasLeftOpenAcrossScenes) {
  UI::settingClicked = false;
  Enter("Level");
  Tap(Named("Settings"));
  RunSeconds(0.6f);
  EXPECT_NEAR(Named("Home").LocalPosition().x, 88, 1);
  Enter("Level");
  Tap(Named("Settings"));
  RunSeconds(0.6f);
  EXPECT_NEAR(Named("Home").LocalPosition().x, 0, 1);
  EXPECT_FALSE(UI::settingClicked);
}

TEST_F(FrameTest, BackAndHomeLeadToTheSelection) {
  for (const char* button : {"Back", "Home"}) {
    Enter("Level");
    if (std::string_view(button) == "Home") {
      Tap(Named("Settings"));
      RunSeconds(0.6f);
    }
    Tap(Named(button));
    RunFrames(2);
    EXPECT_EQ(CurrentSceneName(), kSelectionScene) << button;
  }
}

}  // namespace
}  // namespace foot
