/*
 * Plays the check-up level by dragging tools onto their targets and squeezing the bulb, then
 * checks results, faces, rewards and the way out. The fixture has already entered the scene when a
 * test body starts, and most checks depend on the time run since the last touch.
 */
#include "clinic_test.h"
#include "eye/check_up/check_up_tools.h"
#include "eye/check_up/face_loops.h"
#include "shell/wallet.h"

namespace eye {
namespace {

using namespace MyConstants_Eye;

constexpr std::array kToolsAndTargets{std::pair{"Probe", "HeartbeatCollider"},
                                      std::pair{"Thermometer", "ThermometerCollider"},
                                      std::pair{"Cuff", "BpCollider"}};

class CheckUpTest : public ClinicTest {
 protected:
  CheckUpTest() { Enter(kCheckUpScene); }

  void Place(std::string_view tool, std::string_view target) {
    Grab(tool);
    CarryTo(tool, target);
    RunFrames(2);
    Release();
  }
  static GamePlayCommonManager& Manager() { return *Find<GamePlayCommonManager>(); }
};

TEST_F(CheckUpTest, StartingSwitchesEffectsOnChangesTheTuneAndMarksTheEye) {
  // The fixture's own entry has already set both flags, so they are cleared from another scene
  // before entering again.
  Enter(kSelectionScene);
  MyUtils_Eye::SetBool(SFX_KEY_SOUND, false);
  MyUtils_Eye::SetBool(EYE_INFECTED, false);
  Enter(kCheckUpScene);
  EXPECT_TRUE(MyUtils_Eye::GetBool(SFX_KEY_SOUND));
  EXPECT_TRUE(MyUtils_Eye::GetBool(EYE_INFECTED));
  EXPECT_TRUE(Sounds()._gameplayMusicSound->IsPlaying());
  EXPECT_FALSE(Sounds()._splashBackgroundMusicSound->IsPlaying());
}

TEST_F(CheckUpTest, OnEveryPatientAllThreeToolsLandOnTheirSpotsAndTheLastEndsTheLevel) {
  for (int character = 1; character <= kPatientCount; ++character) {
    SCOPED_TRACE(character);
    MyUtils_Eye::SetInt(SELECTED_CHARACTER, character);
    Enter(kCheckUpScene);
    for (const auto& [tool, target] : kToolsAndTargets) Place(tool, target);
    for (int squeeze = 0; squeeze < 3; ++squeeze) Tap(Named("Bulb"));
    RunSeconds(1);
    for (const auto& [tool, target] : kToolsAndTargets) {
      EXPECT_LT(glm::distance(TriggerOf(tool), TriggerOf(target)), 1) << tool;
    }

    RunSeconds(6.5f);
    EXPECT_EQ(Manager().processedToolCount, 2);
    EXPECT_FALSE(Manager().IsLevelComplete());
    EXPECT_THAT(std::stoi(Named("Temperature").Require<Text>().text),
                testing::AllOf(testing::Ge(97), testing::Le(101)));
    RunSeconds(0.5f);
    EXPECT_TRUE(shell::Exit::stopAtLoading);
    // The wallet carries over from patient to patient, and each completed level adds 100.
    EXPECT_EQ(shell::wallet::Coins(), 100 * character);
    RunSeconds(1);
    for (const char* machine : {"Monitor", "PressureResult"}) {
      Node& parked = Named(machine);
      // The right edge is left of x = 0, so the whole machine is off the screen.
      EXPECT_LT(parked.ToScreen().Bounds(parked.image().Area()).max.x, 0) << machine;
    }
  }
}

TEST_F(CheckUpTest, AToolThatTouchesItsTargetTwiceCountsOnce) {
  Place("Probe", "HeartbeatCollider");
  EXPECT_TRUE(Named("Face_sad").IsActive());
  // Switching the target off and on makes the resting probe touch it afresh. The result must still
  // come between 2.8 and 3.8 seconds, and the tool must count once.
  Named("HeartbeatCollider").SetActive(false);
  Named("HeartbeatCollider").SetActive(true);
  RunSeconds(2.8f);
  EXPECT_FALSE(Named("PulseResult").IsActive());
  RunSeconds(1);
  EXPECT_TRUE(Named("PulseResult").IsActive());
  RunSeconds(2);
  EXPECT_EQ(Manager().processedToolCount, 1);
  EXPECT_TRUE(Named("Face_happy").IsActive());
}

TEST_F(CheckUpTest, AToolRetakenOnItsWayHomeStaysUnderTheFinger) {
  Grab("Thermometer");
  MovePointer({640, 700});
  Release();
  EXPECT_FALSE(Named("Readout").IsActive());
  // Six frames on, the tool is still travelling home. Taking hold must cancel that trip, or the
  // tool would drift from the finger during the next second.
  RunFrames(6);
  Grab("Thermometer");
  RunSeconds(1);
  EXPECT_LT(glm::distance(PixelOf(Named("Thermometer")), PointerPosition()), 1);
}

TEST_F(CheckUpTest, ASqueezeThatBecomesADragCountsTwice) {
  Place("Cuff", "BpCollider");
  // Grabbing and releasing the placed cuff isn't enough for a result, but one tap on the bulb
  // after it is. The tap after that must not count the tool again.
  Grab("Cuff");
  Release();
  EXPECT_FALSE(Named("PressureResult").IsActive());
  Tap(Named("Bulb"));
  EXPECT_TRUE(Named("PressureResult").IsActive());
  Tap(Named("Bulb"));
  RunSeconds(4);
  EXPECT_EQ(Manager().processedToolCount, 1);
  EXPECT_TRUE(Named("Face_normal").IsActive());
}

TEST_F(CheckUpTest, AFaceShownAgainRunsOneLoop) {
  Manager().SadExpression();
  RunSeconds(0.25f);
  Manager().HappyExpression();
  Manager().SadExpression();
  std::vector<int> frames;
  // Only changes of picture are recorded. A first loop still running beside the second would
  // advance the same number too and break the climb from 1 to 6 and back.
  for (int frame = 0; frame < 3 * kFramesPerSecond + 8; ++frame) {
    const int shown = Named("Face_sad").Require<CharacterSad>().spriteNumber;
    if (frames.empty() || frames.back() != shown) frames.push_back(shown);
    RunFrames(1);
  }
  EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1));
}

TEST_F(CheckUpTest, DoneFadesOutBeforeTheUsualWayBack) {
  Manager().GamePlayEnd();
  RunSeconds(4);
  Tap(Named("Done"));
  RunSeconds(1.1f);
  EXPECT_TRUE(Sounds()._weldoneSound->IsPlaying());
  // The tap was 1.1 + 2.8 = 3.9 seconds ago here and 4.1 at the last check, so the scene must
  // change in between.
  RunSeconds(2.8f);
  EXPECT_EQ(CurrentSceneName(), kCheckUpScene);
  RunSeconds(0.2f);
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
}

}  // namespace
}  // namespace eye
