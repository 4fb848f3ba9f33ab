#include "clinic_test.h"
#include "eye/common/level_manager.h"
#include "services/analytics.h"
#include "shell/scenes/fixtures.h"
#include "shell/sound/sound_controller.h"

namespace eye {
namespace {

using namespace MyConstants_Eye;
using shell::Exit;

class SelectionTest : public ClinicTest {
 protected:
  static bool MenuMusicPlays() { return Sounds()._splashBackgroundMusicSound->IsPlaying(); }
  static bool LevelMusicPlays() { return Sounds()._gameplayMusicSound->IsPlaying(); }
};

TEST_F(SelectionTest, OnlyAStoredOneOpensALevel) {
  MyUtils_Eye::SetInt("level_1_unlock_Eye", 1);
  MyUtils_Eye::SetInt("level_3_unlock_Eye", 2);
  MyUtils_Eye::SetInt("level_8_unlock_Eye", 1);
  Enter(kSelectionScene);
  for (int level = 1; level <= kLevelCount; ++level) {
    Node& card = Named(fmt::format("Level{}", level));
    const bool open = level <= 2 || level == 8;
    EXPECT_EQ(card.Require<Button>().interactable, open) << level;
    EXPECT_EQ(card.ChildAt(1).IsActive(), !open) << level;
  }
}

TEST_F(SelectionTest, ALaunchShutsTheBackKeyAndLoadsTheLevelAfterFiveAndAHalfSeconds) {
  MyUtils_Eye::SetBool(LEVEL_3_UNLOCK, true);
  MyUtils_Eye::SetInt(SELECTED_CHARACTER, 4);
  Enter(kSelectionScene);
  RunSeconds(1);
  ASSERT_FALSE(Exit::stopAtLoading);

  Tap(Named("Level3"));
  EXPECT_EQ(SelectedCharacter(), 1);
  RunSeconds(5.1f);
  EXPECT_TRUE(Exit::stopAtLoading);
  RunSeconds(0.3f);
  EXPECT_FALSE(Exit::stopAtLoading);
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
  RunSeconds(0.2f);
  EXPECT_EQ(CurrentSceneName(), kFirstEyeScene);
  EXPECT_EQ(services::CountLevelProgress("LevelProgression_Eye", "Started", "Level3"), 1);
}

TEST_F(SelectionTest, TheBackKeyInALaunchsLastFramesNeverLeavesTheLevelFrozen) {
  for (int frames = 325; frames < 335; ++frames) {
    Enter(kSelectionScene);
    Tap(Named("Level1"));
    RunFrames(frames);
    PressKey(Key::Back);
    RunSeconds(2.2f);  // a fade takes the pointer
    if (FindNode("No")) Tap(Named("No"));
    ASSERT_EQ(TimeScale(), 1) << frames;
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == kCheckUpScene; }));
  }
}

TEST_F(SelectionTest, TheDropDownWorksWhenTheClinicTakesTheSoundBackFromTheHub) {
  Enter(kSelectionScene);
  Build(shell::AddHubSound);
  shell::SoundController::_sc->TakeOver();
  ASSERT_FALSE(MenuMusicPlays());
  Enter(kSelectionScene);
  EXPECT_FALSE(shell::SoundController::_sc->node().IsActive());
  EXPECT_TRUE(MenuMusicPlays());

  Tap(Named("Settings"));
  RunSeconds(0.5f);
  EXPECT_EQ(Named("Music").LocalPosition().y, -212);
  Tap(Named("Music"));
  EXPECT_FALSE(MyUtils_Eye::GetBool(KEY_SOUND) || MenuMusicPlays() || LevelMusicPlays());
  Tap(Named("Music"));
  EXPECT_TRUE(MyUtils_Eye::GetBool(KEY_SOUND) && LevelMusicPlays());

  Tap(Named("Home"));
  EXPECT_EQ(CurrentSceneName(), shell::kHubScene);
  EXPECT_TRUE(Exit::stopAtLoading);
}

TEST_F(SelectionTest, TheDesktopKeysAreForDevelopersOnly) {
  Enter(kSelectionScene);
  PressKey(Key{'s'});
  EXPECT_TRUE(MyUtils_Eye::GetBool(SFX_KEY_SOUND));

  Enter(kFirstEyeScene, 3);
  PressKey(Key{'a'});
  EXPECT_FALSE(Fade_Eye::instance->IsCovering());

  Enter(kGlassesScene, 8);
  PressKey(Key{'a'});
  EXPECT_FALSE(FindNode("LensGame"));
}

TEST_F(ClinicTest, LevelsPlayedInOrderUnlockTheNextAndRaiseTheSkill) {
  struct AnyLevel : LevelManager {
    AnyLevel(int first, int last) : LevelManager(first, last) {}
  };
  Constants_Eye::GP_NO = 2;
  AnyLevel(4, 6).UnlockLevel();
  EXPECT_FALSE(IsLevelOpen(3));

  std::vector<int> skills;
  for (int level = 1; level <= kLevelCount; ++level) {
    Constants_Eye::GP_NO = level;
    AnyLevel(1, kLevelCount).UnlockLevel();
    skills.push_back(LevelManager::AssigneDrSkill());
  }
  EXPECT_THAT(skills, testing::ElementsAre(1, 2, 3, 4, 5, 6, 5, 5));
  EXPECT_TRUE(IsLevelOpen(8));
}

}  // namespace
}  // namespace eye
