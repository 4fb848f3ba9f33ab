/*
 * Plays the check-up tool by tool: a tool that has been handed over is dragged to its target, its
 * reading or its taps run their course, and the next tool is handed over. Tests start at a level's
 * first tool or skip to a later holder, then miss, land, hurry or pause on purpose. IsHandedOver
 * is the main signal: it turns false when a target takes the tool and true when a tool's turn
 * comes. Much of the rest is timing, so the waits between actions are part of what is tested.
 */
#include "clinic_test.h"
#include "heart/common/settings_button.h"
#include "heart/common/sp_bar.h"
#include "heart/selection_angina/tools/ang_rod.h"
#include "heart/selection_angina/tools/sp_injection.h"
#include "heart/selection_angina/tools/sp_sugar.h"
#include "heart/selection_angina/tools/sp_therm.h"

namespace heart {
namespace {

class CheckUp : public ClinicTest {
 protected:
  // Skips ahead to a holder.
  void StartAt(int level, int holder, int patient = 1) {
    // Holder numbers belong to a level: the thermometer is in holder 3 of level 1 but in holder 2
    // of level 2.
    EnterCheckUp(level, patient);
    Find<SP_Manager>()->EnableTool(holder);
    RunSeconds(1.1f);
  }
  // Lets go only after the target has taken the tool, which is when it stops being handed over;
  // released sooner, it would count as a miss and glide home.
  void Land(std::string_view tool, std::string_view target) {
    Grab(tool);
    RunSeconds(0.5f);
    CarryTo(tool, target);
    ASSERT_TRUE(RunUntil([&] { return !IsHandedOver(tool); }, 3));
    Release();
    RunSeconds(0.6f);
  }
  // The wait follows each tap, the last one included, so a calm series leaves the next tap calm as
  // well.
  void TapEvery(float seconds, int times, std::string_view name) {
    for (int i = 0; i < times; ++i) {
      Tap(Named(name));
      RunSeconds(seconds);
    }
  }
  // The sign is hidden by a scale of zero, so its size tells whether it is up.
  static bool IsWarning() { return Named("Sign").LocalScale().x > 0; }
};

TEST_F(CheckUp, AMissedToolGlidesHomeAndTheHandStaysAway) {
  EnterCheckUp(1);
  Node& mask = Named("OxygenMask");
  EXPECT_TRUE(Named("HintHand").IsActive());
  Grab("OxygenMask");
  EXPECT_TRUE(Named("Ring0").IsActive());
  // In the hand the tool shows its child's picture in place of its own, which comes back when it
  // is home.
  EXPECT_FALSE(mask.image().IsEnabled());

  Release();
  RunSeconds(0.3f);
  EXPECT_EQ(mask.LocalPosition(), Vec3());
  EXPECT_TRUE(mask.image().IsEnabled());
  EXPECT_FALSE(Named("Ring0").IsActive());
  EXPECT_FALSE(Named("HintHand").IsActive());
}

TEST_F(CheckUp, AToolGrabbedOrLandedOnItsWayHomeStaysInTheHandPicture) {
  StartAt(1, 3);
  Node& thermometer = Named("Thermometer");
  Grab("Thermometer");
  Release();
  // Eight frames are about 0.13 s, so the second grab catches the tool in mid-glide. The 0.4 s
  // that follow would let a glide still running end and put the tray picture back.
  RunFrames(8);
  Grab("Thermometer");
  RunSeconds(0.4f);
  EXPECT_TRUE(thermometer.ChildAt(0).IsActive());

  // Let go beyond the mouth, it brushes it on the glide.
  MovePointer(PointerPosition() + TriggerOf(SP_Therm::kTarget) - TriggerOf("Thermometer") +
              Vec2{-150, 200});
  // Still handed over, the thermometer has not touched the mouth yet, so the landing below can
  // only come from the glide.
  ASSERT_TRUE(IsHandedOver("Thermometer"));
  Release();
  RunSeconds(0.5f);
  EXPECT_EQ(thermometer.Parent(), &Named(SP_Therm::kTarget));
  EXPECT_EQ(thermometer.LocalPosition().xy(), SP_Therm::kLanding.position);
  EXPECT_TRUE(thermometer.ChildAt(0).IsActive());
}

TEST_F(CheckUp, AHoldStartsAfreshWhenTheMaskSlipsOff) {
  EnterCheckUp(1);
  SP_Bar& bar = *Find<SP_Bar>();
  Grab("OxygenMask");
  CarryTo("OxygenMask", "OxygenCollider");
  RunSeconds(1.5f);
  EXPECT_NEAR(bar.GetFillAmount(), 0.58f, 0.03f);
  MovePointer(PointerPosition() + Vec2{0, -250});
  RunSeconds(0.5f);
  EXPECT_LE(bar.GetFillAmount(), 0.01f);
  EXPECT_FALSE(Sounds()._oxygenMask->IsPlaying());

  CarryTo("OxygenMask", "OxygenCollider");
  // At the first hold's pace, 0.58 in 1.5 s, a bar that had kept its fill would need only about
  // 1.1 s more. A mask still handed over after 2.2 s shows that the hold began again from zero.
  RunSeconds(2.2f);
  EXPECT_TRUE(IsHandedOver("OxygenMask"));
  ASSERT_TRUE(RunUntil([] { return !IsHandedOver("OxygenMask"); }, 0.3f));
  RunSeconds(3.7f);
  EXPECT_FALSE(IsHandedOver("Stethoscope"));
  RunSeconds(0.2f);
  EXPECT_TRUE(IsHandedOver("Stethoscope"));
}

TEST_F(CheckUp, GhostsShowOnAPlacedStethoscopeAndAfterMissingWithTheLastElectrode) {
  StartAt(1, 1);
  Land("Stethoscope", "StethCollider");
  Node& ghost = *Named("Stethoscope").Require<CheckUpTool>().HintObject;
  Grab("Stethoscope");
  EXPECT_TRUE(ghost.IsActive());
  Release();
  EXPECT_FALSE(ghost.IsActive());

  EnterCheckUp(2);
  // The drag's start and end are called directly, with no target reached between them, which makes
  // each a miss. Only the last electrode keeps its ghost.
  for (auto [name, stays] : {std::pair{"ElectrodeA", false}, {"ElectrodeB", true}}) {
    auto& electrode = Named(name).Require<CheckUpTool>();
    electrode.HintDhekaDO();
    electrode.EndDrag();
    EXPECT_EQ(electrode.HintObject->IsActive(), stays) << name;
  }
}

TEST_F(CheckUp, TheThermometerStopsAtTheLevelsReadingAndLeavesTheTray) {
  for (auto [level, holder, reading] : {std::tuple{1, 3, "104"}, {2, 2, "99"}}) {
    StartAt(level, holder);
    Land("Thermometer", SP_Therm::kTarget);
    RunSeconds(4);
    EXPECT_EQ(Find<SP_Therm>()->ThermText->text, reading);
    EXPECT_EQ(Named("Thermometer").LocalPosition().x, kOutOfSightX);
    EXPECT_EQ(Named("FeverPopup").IsActive(), level == 1);
  }
}

TEST_F(CheckUp, TheThermometersBarEndsInTheRedOnlyWithAFever) {
  // The window's bar is green up to 60% and red from 77.5%.
  for (auto [level, holder, fever] : {std::tuple{1, 3, true}, {2, 2, false}}) {
    StartAt(level, holder);
    Land("Thermometer", SP_Therm::kTarget);
    RunSeconds(4);
    const float filled = Named("FeverFill").image().FillAmount();
    // Without a fever the bar must also pass 0.3, so that one which never filled does not pass for
    // green.
    EXPECT_TRUE(fever ? filled >= 0.775f : filled > 0.3f && filled <= 0.6f)
        << "level " << level << ": " << filled;
  }
}

TEST_F(CheckUp, AUsedToolIsPutAwayFadedAndShowsAgainWhenHandedOverAgain) {
  StartAt(2, 2);
  Node& thermometer = Named("Thermometer");
  Land("Thermometer", SP_Therm::kTarget);
  RunSeconds(4);
  EXPECT_EQ(thermometer.image().ShownAlpha(), 0);
  EXPECT_EQ(thermometer.ChildAt(0).image().ShownAlpha(), 0);

  // The same holder is brought in a second time. Both pictures were faded out when the tool was
  // put away, so both have to be restored or it would come back unseen.
  Find<SP_Manager>()->EnableTool(2);
  RunSeconds(1.1f);
  EXPECT_EQ(thermometer.image().ShownAlpha(), 1);
  EXPECT_EQ(thermometer.ChildAt(0).image().ShownAlpha(), 1);
}

TEST_F(CheckUp, BringingTheToolsInOpensLevel2WithTheCapsule) {
  EnterCheckUp(2);
  // Moved aside first, so that finding it at zero proves the routine brought it in.
  Named("Holder4").At(300, 0);
  Find<SP_Manager>()->StartRoutine(&SP_Manager::BringTools);
  RunSeconds(1);
  EXPECT_EQ(Named("Holder4").LocalPosition(), Vec3());
  EXPECT_TRUE(IsHandedOver("Capsule"));
}

TEST_F(CheckUp, TheHandGoesToAnEarlyRingAndBesideALateOneOnlyIfAllowed) {
  EnterCheckUp(2);
  auto& manager = *Find<SP_Manager>();
  // Clears the hand left by the hint before, starts the ring's own, and tells whether a visible
  // hand comes within 0.1 of the ring plus the offset. A refusal takes the full 3 s to show.
  const auto handReaches = [&](int ring, Vec2 offset) {
    manager.HideHand();
    manager.StartRoutine(&SP_Manager::Drag_hint, ring);
    const Vec2 goal = manager.hints[ring]->Position().xy() + offset;
    const Node& hand = *manager.Drag_Hint;
    return RunUntil(
        [&] { return hand.IsActive() && glm::distance(hand.Position().xy(), goal) < 0.1f; }, 3);
  };
  EXPECT_TRUE(handReaches(3, {0, 0}));
  EXPECT_FALSE(handReaches(5, {2, -2}));
  manager.notRisticAfter3 = true;
  EXPECT_TRUE(handReaches(5, {2, -2}));

  manager.Show_Hand_Hint({0, 0}, {100, 0});
  RunSeconds(0.5f);
  // Halfway along a path of 100 after half a second, give or take four.
  EXPECT_NEAR(manager.Hand_motion->LocalPosition().x, 50, 4);
}

TEST_F(CheckUp, TheBarLoadsInWholeHundredths) {
  EnterCheckUp(1);
  SP_Bar& bar = *Find<SP_Bar>();
  bar.StartRoutine(&SP_Bar::LoadBar, 0.05f);
  RunSeconds(0.5f);
  // EXPECT_FLOAT_EQ forgives only rounding in the last places, so a fill that stopped between two
  // hundredths would fail here.
  EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.05f);
}

TEST_F(CheckUp, TheFingerLeavesAfterAMissAndTheReadingEndsHigh) {
  StartAt(1, 2);
  Grab("SugarMeter");
  RunSeconds(0.5f);
  EXPECT_EQ(Named("Finger").LocalPosition(), Vec3());
  Release();
  RunSeconds(0.5f);
  EXPECT_EQ(Named("Finger").LocalPosition().xy(), SP_Sugar::kPopupAway);

  Land("SugarMeter", SP_Sugar::kTarget);
  // The next tool's turn marks the end of the reading; taken earlier, the number might still be
  // changing.
  ASSERT_TRUE(RunUntil([] { return IsHandedOver("Thermometer"); }));
  const int reading = std::stoi(Find<SP_Sugar>()->sugar_reading->text);
  EXPECT_TRUE(reading >= 160 && reading < 200) << reading;
  EXPECT_TRUE(Sounds()._bgMusic->IsPlaying());
}

TEST_F(CheckUp, AHastySqueezeStartsThePressureAgain) {
  StartAt(2, 3, 2);
  Land("Cuff", "BPCollider");
  EXPECT_EQ(Named("Cuff").LocalPosition(), Vec3(142, 162));
  TapEvery(0.5f, 2, "Bulb");
  // Each calm squeeze turns the needle by 36 degrees: from 180, two bring it to 108.
  EXPECT_NEAR(Named("Needle").LocalRotation().z, 108, 0.1f);

  // The first of these still comes half a second after the last squeeze; it is the second, 0.05 s
  // later, that is hasty.
  TapEvery(0.05f, 2, "Bulb");
  RunSeconds(0.5f);
  EXPECT_TRUE(IsWarning());
  EXPECT_NEAR(Named("Needle").LocalRotation().z, 180, 0.1f);

  // Six calm squeezes end the step. Had the two earlier ones been kept, these five would make
  // seven and the gauge would be gone.
  TapEvery(0.5f, 5, "Bulb");
  RunSeconds(2);
  EXPECT_FALSE(IsWarning());
  EXPECT_EQ(Named("Gauge").LocalPosition(), Vec3()) << "the count began again";
}

TEST_F(CheckUp, TheSixthCalmSqueezeEndsItAndTheCuffLeavesTheTray) {
  EnterCheckUp(2);
  Land("ElectrodeA", "ElectrodeACollider");
  // StartAt would enter the level afresh and undo the electrode just landed, so the skip to the
  // cuff is made here.
  Find<SP_Manager>()->EnableTool(3);
  RunSeconds(1.1f);
  Land("Cuff", "BPCollider");
  TapEvery(0.5f, 5, "Bulb");
  RunSeconds(2);
  EXPECT_FALSE(IsHandedOver("ElectrodeB"));
  TapEvery(2, 1, "Bulb");
  EXPECT_TRUE(IsHandedOver("ElectrodeB"));
  EXPECT_EQ(Named("Cuff").LocalPosition().x, kOutOfSightX);
}

TEST_F(CheckUp, AHastyPressRefillsTheSyringeAndTheFifthCalmOneEmptiesIt) {
  EnterCheckUp(3);
  Land("Syringe", SP_Injection::kTarget);
  TapEvery(0.5f, 1, "Plunger");
  TapEvery(0.1f, 2, "Plunger");
  RunSeconds(0.5f);
  EXPECT_TRUE(IsWarning());
  EXPECT_EQ(Named("Piston").LocalPosition().xy(), SP_Injection::kPistonFull);

  // Four presses move the piston by 80, 20 each, counted from full again: the presses before the
  // warning no longer count, or the gown would come too soon.
  TapEvery(1, 4, "Plunger");
  EXPECT_EQ(Named("Piston").LocalPosition().y, SP_Injection::kPistonFull.y + 80);
  EXPECT_FALSE(IsHandedOver("Gown"));
  TapEvery(1, 1, "Plunger");
  EXPECT_TRUE(IsHandedOver("Gown"));
}

TEST_F(CheckUp, TheStentFlattensTheFatAndStaysWhenTheCatheterLeaves) {
  StartAt(3, 7);
  Land("Catheter", ANG_rod::kTarget);
  RunSeconds(4);
  const ANG_rod& catheter = *Find<ANG_rod>();
  // The pump has no calm pace to keep: presses 0.05 s apart all work. Twelve flatten the fat, and
  // the cover still takes the two more that start the blood.
  TapEvery(0.05f, 12, "Pump");
  EXPECT_TRUE(catheter.pumpCover->interactable);
  EXPECT_NEAR(catheter.charbi1->LocalScale().y, 0, 0.03f);

  // In the artery, whose view shrinks aside once the blood flows.
  const Node& artery = *catheter.charbi1->Parent();
  // Measured in the artery's own space, since a world position would change with the view even if
  // the stent stayed where it was.
  const auto inArtery = [&] { return artery.WorldToLocal(catheter.jaali->Position()); };
  const Vec3 place = inArtery();
  TapEvery(0.05f, 2, "Pump");
  ASSERT_TRUE(RunUntil([&] { return catheter.bloodParticle->IsPlaying(); }, 2.2f));
  RunSeconds(1.5f);
  EXPECT_NEAR(inArtery().y, place.y, 1e-3f);
  EXPECT_TRUE(RunUntil([&] { return catheter.levelComplete->IsOpen(); }, 0.9f));
}

// Paused in the frame that the level ends, as a press on Pause lands while the panel comes: the
// pause is in front of the panel's shade, and Resume goes on to the panel.
TEST_F(CheckUp, APauseAsTheLevelEndsCanBeResumed) {
  StartAt(3, 7);
  Land("Catheter", ANG_rod::kTarget);
  RunSeconds(1);
  Find<ANG_rod>()->levelComplete->ShowLevelCompletePopup();
  // No frame is run between the two calls, so the pause meets the panel before it has had any time
  // to open.
  Find<SettingsButton>()->PauseClicked();
  RunFrames(2);
  Tap(Named("Resume"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Named("Paused").IsActive());
}

TEST_F(CheckUp, LeavingWhilePausedStopsTheTickingAndRestartsTime) {
  StartAt(1, 4);
  Land("Capsule", "CapsuleCollider");
  RunSeconds(2);
  ASSERT_TRUE(Sounds()._clockTick->IsPlaying());
  Tap(Named("Pause"));
  EXPECT_EQ(TimeScale(), 0);
  Tap(Named("Leave"));
  RunFrames(2);
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
  // The time scale outlasts the scene, so left at 0 it would hold the selection still.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Sounds()._clockTick->IsPlaying());
}

}  // namespace
}  // namespace heart
