/*
 * Drives the selection scene through its named nodes and reads the outcome from settings, the
 * static level and patient numbers, and the current scene. Stored progress is written before the
 * scene is entered, because the cards and patients are set up from it on entry. Waits are given in
 * game seconds and bracket the scene's own delays.
 */
#include <set>

#include "clinic_test.h"
#include "heart/common/progress.h"
#include "heart/selection_angina/selection/character_sel_manager.h"
#include "heart/selection_angina/selection/selection_manager.h"
#include "services/analytics.h"

namespace heart {
namespace {

using namespace shell::MyUtils;
using Selection = ClinicTest;

TEST_F(Selection, OpensAsManyLevelsAsHaveBeenEarned) {
  // One level more than the stored count is open, but a store of 9 still opens 9 and not 10.
  for (auto [stored, open] : {std::pair{0, 1}, {3, 4}, {9, 9}}) {
    SetInt(Constans::LastLevelUnlocked, stored);
    Enter(kSelectionScene);
    for (int level = 1; level <= kLevelCount; ++level) {
      Node& card = Named(fmt::format("Level{}", level));
      EXPECT_EQ(card.Require<Button>().interactable, level <= open) << stored << " " << level;
      EXPECT_EQ(card.ChildAt(1).IsActive(), level > open) << stored << " " << level;
    }
  }
}

TEST_F(Selection, StartsTheFirstLevelPressedWithTheChosenPatient) {
  SetInt(Constans::LastLevelUnlocked, 2);
  SetBool(PatientKey(4), true);
  Enter(kSelectionScene);
  Tap(Named("Patient4"));
  RunSeconds(3.2f);

  Tap(Named("Level1"));
  // A second press while the first start is pending must change nothing: the level stays 1 and one
  // start is counted.
  Find<SelectionManager>()->GamePlayClicked(3);
  // The two waits bracket the load, which comes between 4.3 and 4.5 seconds after the press.
  RunSeconds(4.3f);
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
  RunSeconds(0.2f);
  EXPECT_EQ(CurrentSceneName(), "Angina_Char4");
  EXPECT_EQ(Constans::GP_NO, 1);
  EXPECT_EQ(services::CountLevelProgress("LevelProgression_Heart", "Started", "Level1"), 1);
}

TEST_F(Selection, TheLevelStripSlidesToTheChosenButton) {
  Enter(kSelectionScene);
  auto& manager = *Find<SelectionManager>();
  // The subscript also sets index to 4, so the slot given -120 is the one the strip slides to.
  manager.Postions[manager.index = 4] = -120;
  manager.SetScrollerPosition();
  RunSeconds(0.7f);
  EXPECT_EQ(Named("Levels").LocalPosition().x, -120);
}

TEST_F(Selection, ARandomChoiceIsAnyButTheGivenOne) {
  const auto drawsWithout = [](int index) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(SelectionManager::RandomSelection(index));
    return drawn;
  };
  // The set sorts the draws, so the order is fixed; 200 even draws practically cannot miss one of
  // four or five values. An index of 0 lies outside 1 to 5 and excludes nothing.
  EXPECT_THAT(drawsWithout(3), testing::ElementsAre(1, 2, 4, 5));
  EXPECT_THAT(drawsWithout(0), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Selection, AnUnlockedPatientIsStoredButNotChosen) {
  Enter(kSelectionScene);
  Find<CharacterSelManager>()->UnlockCharacter(3);
  RunSeconds(0.6f);
  EXPECT_TRUE(GetBool("char_unlock_3"));
  EXPECT_EQ(Constans::CHAR_NO, 1);
  Tap(Named("Patient3"));
  EXPECT_EQ(Constans::CHAR_NO, 3);
}

TEST_F(Selection, TheGiftLeadsBackToTheNewestPatientJustOnce) {
  SetBool(PatientKey(2), true);
  SetBool(PatientKey(4), true);
  Enter(kSelectionScene);
  Named("GiftPopup").SetActive(true);
  RunSeconds(0.6f);
  // The Ref turns false when its node is destroyed, which is how the wait below sees the gift go.
  const Ref gift = Named("Gift");
  Tap(*gift);
  EXPECT_FALSE(Sounds()._bgMusic->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !gift; }, 3.8f));

  EXPECT_TRUE(Named("Loading").IsActive());
  RunSeconds(2.1f);
  EXPECT_EQ(Constans::CHAR_NO, 4);
  EXPECT_FALSE(Named("Loading").IsActive());
}

TEST_F(Selection, TheGearFoldsOutTheMusicSwitchAbove) {
  Enter(kSelectionScene);
  Tap(Named("Settings"));
  Tap(Named("Settings"));  // too soon to fold it back
  RunSeconds(1.1f);
  const Vec2 gear = PixelOf(Named("Settings")), music = PixelOf(Named("Music"));
  EXPECT_NEAR(music.x, gear.x, 1);
  EXPECT_GT(music.y, gear.y + 60);
  // The music starts on, so the first tap must turn it off and the second on again.
  for (bool on : {false, true}) {
    Tap(Named("Music"));
    EXPECT_EQ(GetBool("keysound"), on);
    EXPECT_EQ(Sounds()._bgMusic->IsPlaying(), on);
  }
}

}  // namespace
}  // namespace heart
