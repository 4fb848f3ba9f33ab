#include "clinic_test.h"
#include "foot/shell/panel_navigation.h"
#include "foot/shell/selection_script.h"
#include "foot/shell/sound_controller_foot.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/scenes/patient.h"

namespace foot {
namespace {

using namespace MyConstants_FootSurgery;

class SelectionTest : public ClinicTest {
 protected:
  static bool IsOpen(int level) {
    Node& card = Named(fmt::format("Level{}", level));
    const bool interactable = card.Require<Button>().interactable;
    EXPECT_EQ(card.ChildAt(1).IsActive(), !interactable) << level;
    return interactable;
  }
  static PanelNavigation& Navigation() { return *Find<PanelNavigation>(); }
};

TEST_F(SelectionTest, LevelsOneAndFiveAreOpenFromTheStartAndOnlyAStoredOneOpensAnother) {
  MyUtils::SetInt(LEVEL_3_UNLOCK, 2);
  MyUtils::SetInt(SurgeryMark(4), 1);
  MyUtils::SetBool(LEVEL_12_UNLOCK, true);
  Enter(kSelectionScene);
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(IsOpen(level), level == 1 || level == 5 || level == 12) << level;
  }
  EXPECT_EQ(MyUtils::GetInt(LEVEL_5_UNLOCK), 1);
}

TEST_F(SelectionTest, TheNavigationSettlesOnTheLastLevelReachedUnlessAnArrowCameFirst) {
  const struct {
    int marks;
    bool tapFirst;
    int page;
  } cases[] = {{0, false, 0}, {3, false, 3}, {11, false, 11}, {3, true, 1}};
  for (const auto& [marks, tapFirst, page] : cases) {
    for (int level = 2; level <= kLevelCount; ++level)
      MyUtils::SetInt(SurgeryMark(level), level <= marks + 1);
    LoadScene(kSelectionScene);
    RunFrames(2);
    if (tapFirst) Tap(Named("Right"));
    RunSeconds(1.5f);
    EXPECT_EQ(Navigation().selectedIndex, page) << marks;
    EXPECT_EQ(Named("Left").Require<Button>().interactable, page != 0) << marks;
    EXPECT_EQ(Named("Right").Require<Button>().interactable, page != 11) << marks;
  }
}

TEST_F(SelectionTest, ThePagerNeverRunsPastEitherEndAndBringsTheChosenCardIntoView) {
  Enter(kSelectionScene);
  for (int tap = 0; tap < 14; ++tap) {
    Tap(Named("Right"));
    RunFrames(2);  // quicker than the arrows are updated
  }
  RunSeconds(1);
  EXPECT_EQ(Navigation().selectedIndex, 11);
  EXPECT_NEAR(Named("Level12").Position().x, 0, 2);
  for (int tap = 0; tap < 14; ++tap) Tap(Named("Left"));
  RunSeconds(1);
  EXPECT_EQ(Navigation().selectedIndex, 0);
  EXPECT_NEAR(Named("Level1").Position().x, 0, 2);
}

TEST_F(SelectionTest, ALevelTapShowsTheLoadingPanelAndLoadsTheLevelsScene) {
  Enter(kSelectionScene);
  Tap(Named("Level1"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Named("Loading").IsActive());
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
  RunSeconds(1.3f);
  EXPECT_EQ(CurrentSceneName(), kLevelScenes[0]);
}

TEST_F(SelectionTest, TheHubButtonLeadsBackToTheHub) {
  Enter(kSelectionScene);
  Tap(Named("Hub"));
  RunSeconds(2.5f);
  EXPECT_EQ(CurrentSceneName(), shell::kHubScene);
}

TEST_F(SelectionTest, ThePoolOfPatientsShrinksToEmptyAndIsRefilled) {
  SelectionScript::patientsArray = {0, 1, 2};
  SelectionScript::previousPatient = 0;
  for (const std::size_t left : {2u, 1u, 3u}) {
    SelectionScript::RemovePreviousPatient();
    EXPECT_EQ(SelectionScript::patientsArray.size(), left);
  }
  SelectionScript::previousPatient = 5;
  SelectionScript::RemovePreviousPatient();
  EXPECT_EQ(SelectionScript::patientsArray.size(), 3u);
}

// A title's letters begin to hop 1.1 s after it starts, and the hop sound plays with them; it was
// silent.
TEST_F(SelectionTest, BothHoppingTitlesPlayTheirHopSoundAsTheLettersHop) {
  for (const std::string_view scene : {kSelectionScene, tool_dirt::kChainMain}) {
    LoadScene(scene);
    RunSeconds(1.05f);
    const AudioSource* hop = Named("Title").Get<AudioSource>();
    ASSERT_NE(hop, nullptr) << scene;
    EXPECT_FALSE(hop->IsPlaying()) << scene;
    RunSeconds(0.1f);
    EXPECT_TRUE(hop->IsPlaying()) << scene;
  }
}

// Beside the nurse waits the patient of the card in view: the pool's for the first four levels,
// each leg level's own after them.
TEST_F(SelectionTest, TheWaitingPatientIsTheOneOfTheCardInView) {
  Enter(kSelectionScene);
  const auto shown = [] {
    std::vector<std::string> names;
    for (const char* prefix : {"Patient", "LegPatient"}) {
      for (int i = 1; i <= 4; ++i) {
        const Node* portrait = FindNode(fmt::format("{}{}", prefix, i));
        if (portrait) names.push_back(portrait->name);
      }
    }
    return names;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{
                         fmt::format("Patient{}", SelectionScript::previousPatient + 1)});
  for (int level = 2; level <= 7; ++level) {
    Navigation().Right();
    RunSeconds(1);
  }
  EXPECT_EQ(shown(), std::vector<std::string>{
                         fmt::format("LegPatient{}", tool_dirt::PatientOfLevel(7) + 1)});
}

}  // namespace
}  // namespace foot
