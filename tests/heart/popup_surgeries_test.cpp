/*
 * Plays the three close-up operations of levels 6, 7 and 8, which share one scene and are told
 * apart by GP_NO. PopupSurgery loads that scene, steers a tool by its working end and measures how
 * long an effect takes; HeartBlock and AorticValve add a StartAt that skips to a later tool, while
 * HeartRepair uses the base as it is. Tests touch targets with tools and then look at colliders,
 * pictures, sounds and hand-overs. An operation is over when the level complete popup is open.
 */
#include "clinic_test.h"
#include "heart/popups/block/hb_tools.h"
#include "heart/popups/hs_popup_manager.h"
#include "heart/popups/repair/her_injection.h"
#include "heart/popups/repair/her_wall_pipe.h"
#include "heart/popups/valve/removal_tools.h"
#include "kit/guide_hand.h"

namespace heart {
namespace {

class PopupSurgery : public ClinicTest {
 protected:
  void Load(int level) {
    Constans::GP_NO = level;
    LoadScene("5_HeartTransplant 3");
    RunFrames(1);
  }
  // Returns once the operation is on screen and its first tool has come.
  void Open(int level) {
    Load(level);
    // Four seconds cover the slowest popup, which opens after 2 s, and the arrival of the first
    // tool.
    RunSeconds(4);
  }
  // How long it takes to come true.
  float SecondsUntil(const std::function<bool()>& done) {
    const float start = Now();
    // Gives up after ten seconds. EXPECT lets the function go on to return a time, which an ASSERT
    // can't do in a function that returns a value.
    EXPECT_TRUE(RunUntil(done, 10));
    return Now() - start;
  }
  // Targets that are dealt with and pipes that are seated lose their live collider, so this tells
  // what is still to be done.
  static bool IsLive(Node& node) { return node.Require<Collider>().IsLive(); }
  static bool IsOver() { return Find<HS_Tools>()->levelComplete->IsOpen(); }
  static Vec2 TipOf(Node& node) { return node.Require<Collider>().ScreenBounds().Centre(); }
  // The working end of the tool in the hand goes to that pixel.
  void Steer(std::string_view tool, Vec2 pixel) {
    // Moves the finger by the distance the working end still has to go, which keeps the offset
    // between finger and tool. With the end at (300, 400), a target at (350, 500) moves the finger
    // by (50, 100).
    MovePointer(PointerPosition() + pixel - TriggerOf(tool));
  }
  // Lets the tool go beyond the target, so that it brushes it on the way back to `home`.
  void DropBeyond(std::string_view tool, Vec2 target) {
    // Must be read before the grab, while the tool still rests at home.
    const Vec2 home = TriggerOf(tool);
    Grab(tool);
    RunSeconds(0.4f);
    // Goes 130 pixels past the target on the line from home, so the straight way back crosses it.
    // From home (100, 100), a target at (100, 500) gives (100, 630). Home and target must differ,
    // or there is no direction to normalize.
    Steer(tool, target + glm::normalize(target - home) * 130.f);
    RunFrames(3);
    Release();
  }
};

TEST_F(PopupSurgery, EachLevelOpensAndClosesItsOwnOperationOnTime) {
  const struct {
    int level;
    const char* popup;
    float opens;
    Routine (HS_PopupManager::*closer)();
    float closes;
    bool curesHeart;
  } cases[] = {{6, "HeartBlock", 0.81f, &HS_PopupManager::CloseHeartBlockPopup, 0.7f, true},
               {7, "AorticValve", 2, &HS_PopupManager::CloseHeartAorta, 0.8f, true},
               {8, "RepairTools", 1.5f, &HS_PopupManager::CloseHeartRepair, 0.7f, false}};
  // Opening is timed from just after the load, closing from the start of the routine. Levels 6 and
  // 7 move the sewing on by a turn and end with a fresh heart; level 8 must leave both as they
  // were.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.popup);
    Load(row.level);
    Node& popup = Named(row.popup);
    EXPECT_NEAR(SecondsUntil([&] { return popup.IsActive(); }), row.opens, 0.04f);
    EXPECT_FALSE(Named("Dimmer").IsActive());

    Find<HS_PopupManager>()->StartRoutine(row.closer);
    EXPECT_NEAR(SecondsUntil(IsOver), row.closes, 0.04f);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_EQ(Find<HS_Sew>()->turn, row.curesHeart ? 1 : 0);
    RunSeconds(2);
    EXPECT_THAT(std::string(Named("Heart").image().picture.Name()),
                testing::HasSubstr(row.curesHeart ? "fresh" : "failing"));
  }
}

TEST_F(PopupSurgery, AMissingNeedleOrHeartIsSkipped) {
  Open(6);
  Named("Sew").DestroyAtOnce();
  Named("Heart").DestroyAtOnce();
  RunFrames(1);
  // With both nodes destroyed, the closing routine must still run through to the end of the level
  // rather than stop at the step that needs them.
  Find<HS_PopupManager>()->StartRoutine(&HS_PopupManager::CloseHeartBlockPopup);
  EXPECT_TRUE(RunUntil(IsOver, 1));
}

class HeartBlock : public PopupSurgery {
 protected:
  // Opens the first artery, and skips ahead to one of its tools.
  void StartAt(int tool) {
    Open(6);
    Tap(Named("Artery0"));
    RunSeconds(1.5f);
    // The tool in use goes back before the next is enabled. StartAt(2) returns the Vacuum, then
    // the Laser, and leaves the Dropper; StartAt(0) keeps the Vacuum.
    for (int i = 0; i < tool; ++i) {
      Find<HB_Manager>()->ToolBack(Named(i == 0 ? "Vacuum" : "Laser"));
      Find<HB_Manager>()->EnableTool();
      RunSeconds(1);
    }
  }
  // The two targets of a kind.
  static std::pair<Ref<Node>, Ref<Node>> Both(std::string_view name) {
    // Searches under CloseUp0 alone, the close-up that StartAt opens, and goes up to the parent to
    // reach both targets of the kind.
    Node& group = *Named("CloseUp0").Descendant(name)->Parent();
    return {group.ChildAt(0), group.ChildAt(1)};
  }
};

TEST_F(HeartBlock, OnlyTheFirstTapOnAnArteryCounts) {
  Open(6);
  // Artery1 is tapped first, so its close-up must be the one at the origin. The repeated tap must
  // not push the tools on to the Laser.
  for (const char* artery : {"Artery1", "Artery1", "Artery0", "Artery2"}) Tap(Named(artery));
  RunSeconds(2);
  EXPECT_EQ(Named("CloseUp1").LocalPosition(), Vec3());
  EXPECT_NE(Named("CloseUp0").LocalPosition(), Vec3());
  EXPECT_TRUE(IsHandedOver("Vacuum"));
  EXPECT_FALSE(IsHandedOver("Laser"));
}

TEST_F(HeartBlock, TheVacuumTakesFiveSecondsAfterASlipAndThreeAfterAClot) {
  StartAt(0);
  const auto [first, second] = Both("Clot");
  Grab("Vacuum");
  Steer("Vacuum", TipOf(*first));
  RunSeconds(2);
  EXPECT_TRUE(Sounds()._oxygenMask->IsPlaying());
  // Slips off after two seconds. That time is lost, and the clot then needs the full five seconds
  // from the return.
  MovePointer(PointerPosition() + Vec2{-200, 0});
  RunFrames(3);
  EXPECT_FALSE(Sounds()._oxygenMask->IsPlaying());
  Steer("Vacuum", TipOf(*first));
  EXPECT_NEAR(SecondsUntil([clot = first] { return !IsLive(*clot); }), 5, 0.1f);

  // After a clot the vacuum is out of use for a second. The wait ends when it is back, so the
  // three seconds of the next clot are measured from there.
  EXPECT_NEAR(SecondsUntil([] { return IsHandedOver("Vacuum"); }), 1, 0.05f);
  Steer("Vacuum", TipOf(*second));
  EXPECT_NEAR(SecondsUntil([clot = second] { return !IsLive(*clot); }), 3, 0.1f);
}

TEST_F(HeartBlock, TheLasersTimeAddsUpOverTargetsAndItHumsOnlyOnThem) {
  StartAt(1);
  const auto [first, second] = Both("Fat");
  Grab("Laser");
  RunSeconds(0.3f);
  Steer("Laser", TipOf(*first));
  RunSeconds(2);
  EXPECT_TRUE(Sounds()._laser->IsPlaying());
  Steer("Laser", TipOf(*second));
  // Two seconds on the first target and one on the second make three together. The target under
  // the laser at that moment goes, and the first stays.
  EXPECT_NEAR(SecondsUntil([fat = second] { return !IsLive(*fat); }), 1, 0.1f);
  EXPECT_TRUE(IsLive(*first));
  EXPECT_FALSE(Sounds()._laser->IsPlaying());
}

TEST_F(HeartBlock, TheDropperGivesOneDropForEachSpotItHangsOver) {
  StartAt(2);
  const auto [first, second] = Both("Sore");
  // A squeeze in the tray must not be saved up: the two seconds over the first sore still leave it
  // fully visible.
  Tap(Named("Dropper"));
  Grab("Dropper");
  Steer("Dropper", TipOf(*first));
  RunSeconds(2);
  Release();
  EXPECT_EQ(first->image().ShownAlpha(), 1);

  // Two squeezes over the same spot give one drop. The first sore heals, the second stays
  // untouched, and the dropper comes back for it.
  Tap(Named("Dropper"));
  Tap(Named("Dropper"));
  RunSeconds(3);
  EXPECT_EQ(first->image().ShownAlpha(), 0);
  EXPECT_EQ(second->image().ShownAlpha(), 1);
  EXPECT_TRUE(IsHandedOver("Dropper"));
  EXPECT_FALSE(IsOver());
}

class AorticValve : public PopupSurgery {
 protected:
  void StartAt(int step) {
    Open(7);
    // Enables the steps one after the other from 1 up to the wanted one, with a second for each to
    // settle, instead of jumping straight there.
    for (int next = 1; next <= step; ++next) {
      Find<VALVE_Tools>()->EnableTool(next);
      RunSeconds(1);
    }
  }
};

TEST_F(AorticValve, AClipHeldStillSetsTheSecondHalfASecondLater) {
  StartAt(VALVE_Tools::kClip);
  const Nodes& clips = Named("bottomClip").Require<VALVE_Clip>().attachedClips;
  Grab("bottomClip");
  CarryTo("bottomClip", ValveTool::kValve);
  // Used just to wait for the first clip; its time is dropped. The pointer doesn't move again, so
  // the second clip must follow without a new touch.
  SecondsUntil([&] { return clips[0]->image().IsEnabled(); });
  EXPECT_NEAR(SecondsUntil([&] { return clips[1]->image().IsEnabled(); }), 0.5f, 0.05f);
  EXPECT_TRUE(IsHandedOver("bottomScissor"));
}

TEST_F(AorticValve, ATweezerThatIsLetGoTakesTheValveToTheSideTray) {
  // The valve may be taken at the moment of release or while the tweezer brushes past on its
  // glide. Both ways must lead to the new pipe.
  for (const bool onItsWayHome : {false, true}) {
    SCOPED_TRACE(onItsWayHome);
    StartAt(VALVE_Tools::kTweezer);
    if (onItsWayHome) {
      DropBeyond("bottomTweezer", TriggerOf("tweezerCollider") + Vec2{-30, 90});
    } else {
      Grab("bottomTweezer");
      CarryTo("bottomTweezer", "tweezerCollider");
      RunSeconds(1);
      Release();
    }
    EXPECT_TRUE(RunUntil([] { return IsHandedOver("bottomNewPipe"); }, 3));
  }
}

TEST_F(AorticValve, TheDropperWaitsOverTheValveUntilItIsSqueezed) {
  StartAt(VALVE_Tools::kDropper);
  Named("bottomNewPipe").SetActive(false);  // skipped, so it was still in the tray
  // This squeeze comes before the dropper is over the valve, so neither it nor the five seconds of
  // hanging there may end the level.
  Tap(Named("dropper"));
  Grab("dropper");
  CarryTo("dropper", ValveTool::kValve);
  RunSeconds(5);
  Release();
  EXPECT_FALSE(IsOver());
  Tap(Named("dropper"));
  Tap(Named("dropper"));
  // The parts add up to 2.36 s, counted from the second tap, which must not set off a second run.
  EXPECT_NEAR(SecondsUntil(IsOver), 0.8f + 0.5f + 0.26f + 0.8f, 0.1f);
}

TEST_F(AorticValve, TheToysFollowTheFingerAndGlideBack) {
  Open(7);
  for (const char* name : {"CottonBall", "Sponge"}) {
    Node& toy = Named(name);
    const Vec3 home = toy.LocalPosition();
    Grab(name);
    EXPECT_NE(toy.LocalPosition(), home);
    // A toy with a child hides its own picture while it is held; one without keeps it. Back home
    // the picture must be on in either case.
    EXPECT_EQ(toy.image().IsEnabled(), toy.ChildCount() == 0);
    Release();
    RunSeconds(0.3f);
    EXPECT_EQ(toy.LocalPosition(), home);
    EXPECT_TRUE(toy.image().IsEnabled());
  }
}

using HeartRepair = PopupSurgery;

TEST_F(HeartRepair, APipeThatBrushesASocketOnItsWayHomeSitsOnItAndCallsTheNext) {
  Open(8);
  DropBeyond("Pipe1", TriggerOf("Socket"));
  Node& pipe = Named("Pipe1");
  SecondsUntil([&] { return !IsLive(pipe); });
  auto& next = Named("Pipe2").Require<HER_WallPipe>();
  // Starts counting when the first pipe loses its live collider, which is the moment it sits on
  // the socket.
  EXPECT_NEAR(SecondsUntil([&] { return next.canMove; }), 0.76f, 0.05f);
  EXPECT_FALSE(Sounds()._toolbeginSound->IsPlaying()) << "only the paddles chime, when pressed";
  // At this stage a tap must leave the seated pipe on its landing spot at full size; taps count
  // after the shock.
  Tap(pipe);
  RunSeconds(1);
  EXPECT_EQ(pipe.LocalPosition().xy(), HER_WallPipe::kLanding);
  EXPECT_EQ(pipe.LocalScale(), Uniform(1));
}

TEST_F(HeartRepair, FatTakesNinetyOneStepsOfTheLaserInAnyNumberOfVisits) {
  Open(8);
  Find<HER_SubManager>()->NextPipe();
  RunFrames(1);
  Grab("LaserFatBurner");
  RunSeconds(0.3f);
  CarryTo("LaserFatBurner", "Fat");
  RunSeconds(1);
  MovePointer(PointerPosition() + Vec2{-150, 0});
  RunSeconds(1);
  CarryTo("LaserFatBurner", "Fat");
  Node& burst = *Named("Fat").Require<RepairTarget>().particle;
  // 91 steps of 0.02 s are 1.82 s. The first visit used up one second and the second away from the
  // fat neither counts nor undoes it, so 0.82 s remain.
  EXPECT_NEAR(SecondsUntil([&] { return burst.IsActive(); }), 91 * 0.02f - 1, 0.05f);
}

TEST_F(HeartRepair, ASwellingHealsWithTheSeventyFirstRiseOfTheFinger) {
  Open(8);
  Find<HER_SubManager>()->FatRemoved();
  RunFrames(1);
  Node& swelling = Named("Swelling");
  Grab("InjectionTool");
  MovePointer(PointerPosition() + Vec2{0, -5});
  CarryTo("InjectionTool", "Swelling");
  RunSeconds(1);
  Release();

  const auto stroke = [&](int moves, float each) {
    for (int i = 0; i < moves; ++i) MovePointer(PointerPosition() + Vec2{0, each});
  };
  Press(PixelOf(Named("InjectionTool")));
  // One move of 30 pixels is one rise, since moves count and not distance. The next twenty go down
  // and back to the same height, so none passes the highest point so far. With the 69 that follow,
  // the count stands at 70.
  stroke(1, 30);
  stroke(10, -2);  // neither the way down nor the way back up counts
  stroke(10, 2);
  stroke(69, 1);
  EXPECT_FALSE(Sounds()._injectionInsertSound->IsPlaying()) << "the strokes are silent";
  EXPECT_NEAR(swelling.image().color.a, 0.3f, 0.001f);
  // The 71st rise clears what is left of the swelling at once, from an alpha of 0.3 to 0.
  stroke(1, 1);
  EXPECT_EQ(swelling.image().color.a, 0);
}

TEST_F(HeartRepair, TheShockNeedsEachPaddleOnItsOwnPadAndThenEachPipeCountsOnce) {
  Open(8);
  const auto place = [&](std::string_view tool, Vec2 pixel) {
    Grab(tool);
    RunSeconds(0.3f);
    Steer(tool, pixel);
    RunFrames(3);
    Release();
  };
  const std::array pipes{"Pipe1", "Pipe2", "Pipe3", "Pipe4"};
  for (HER_PipeWall* socket : FindAll<HER_PipeWall>()) {
    // Takes the first pipe that isn't seated yet. There must be one free for each socket, so the
    // four names have to cover them all.
    place(*std::ranges::find_if(pipes, [](auto pipe) { return IsLive(Named(pipe)); }),
          TipOf(socket->node()));
    // Longer than the 0.76 s after which the next pipe can be moved.
    RunSeconds(1.2f);
  }
  HER_SubManager& manager = *Find<HER_SubManager>();
  Named("LaserFatBurner").SetActive(false);
  manager.SprayDirtRemoved();
  RunFrames(1);
  // The blue paddle on the red pad must not count, nor may the blue one alone start the shock
  // during the five seconds after it is placed rightly.
  place("bluePaddle", TriggerOf("redPad"));
  RunSeconds(0.5f);
  place("bluePaddle", TriggerOf("bluePad"));
  RunSeconds(5);
  EXPECT_FALSE(manager.isGameplayDone);
  place("redPaddle", TriggerOf("redPad"));
  // Counted from letting go of the red paddle: 3.76 s in all.
  EXPECT_NEAR(SecondsUntil([&] { return manager.isGameplayDone; }), 0.26f + 2.5f + 1, 0.1f);

  // One hand shows the way, to the first pipe still on.
  const Node& hand = Find<kit::GuideHand>()->node().ChildAt(0);
  const auto handIsOn = [&](std::string_view pipe) {
    return hand.IsActive() && glm::distance(hand.Position().xy(), Named(pipe).Position().xy()) < 1;
  };
  RunSeconds(1);
  EXPECT_TRUE(handIsOn("Pipe1"));
  // Five taps on three pipes. If taps were counted, the fourth would end the level; instead the
  // hand moves to Pipe2, the one still on, and the level waits for it.
  for (const char* pipe : {"Pipe3", "Pipe3", "Pipe1", "Pipe1", "Pipe4"}) Tap(Named(pipe));
  EXPECT_FALSE(Sounds()._popupWoosh->IsPlaying()) << "a pipe flies off without a sound";
  RunSeconds(2);
  EXPECT_TRUE(handIsOn("Pipe2"));
  EXPECT_FALSE(IsOver());
  Tap(Named("Pipe2"));
  EXPECT_TRUE(RunUntil(IsOver, 1));
}

}  // namespace
}  // namespace heart
