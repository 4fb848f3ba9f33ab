/*
 * Checks the rules that carry a player forward through stored settings: finishing a level raises
 * the unlock count, the per-level keys give a skill number, and the completion popup turns a
 * finish into coins, keys and the way back.
 */
#include "heart/common/progress.h"

#include "clinic_test.h"
#include "shell/popups/level_complete_popup.h"
#include "shell/wallet.h"

namespace heart {
namespace {

using namespace shell::MyUtils;
using Progress = ClinicTest;

TEST_F(Progress, OnlyTheNewestLevelOpensAnother) {
  for (auto [level, before, after] : {std::array{1, 0, 1}, {1, 3, 3}, {3, 3, 3}, {4, 3, 4}}) {
    // The count rises when the level is one past it: 4 after 3 gives 4, while replaying 1 or 3
    // leaves 3.
    Constans::GP_NO = level;
    SetInt(Constans::LastLevelUnlocked, before);
    RecordLevelCompleted();
    EXPECT_EQ(GetInt(Constans::LastLevelUnlocked), after) << "level " << level;
  }
}

TEST_F(Progress, SkillGoesByTheHighestKey) {
  for (auto [key, skill] :
       {std::pair{"level_1_unlock", 1}, {"level_4_unlock", 3}, {"level_8_unlock", 7}}) {
    // Keys from earlier passes stay set, so the last pass has three true and the highest must win.
    SetBool(key, true);
    EXPECT_EQ(AssigneDrSkill(), skill);
  }
}

TEST_F(Progress, ThePopupPaysOnceLagsALevelAndLeadsBackToTheSelection) {
  EnterCheckUp(1);
  auto& popup = *Find<shell::LevelCompletePopup>();
  popup.ShowLevelCompletePopup();
  popup.ShowLevelCompletePopup();
  RunSeconds(3);
  EXPECT_EQ(shell::wallet::Coins(), 100);
  EXPECT_EQ(GetInt(Constans::LastLevelUnlocked), 1);
  EXPECT_TRUE(GetBool("level_1_unlock"));
  // The bar starts a step in, and the first level's own key adds nothing to it yet.
  EXPECT_EQ(popup._skillsSlider->Value(), 1);

  Tap(*popup._completePopUp->Descendant("Home"));
  EXPECT_TRUE(RunUntil([] { return CurrentSceneName() == kSelectionScene; }, 2.1f));
}

}  // namespace
}  // namespace heart
