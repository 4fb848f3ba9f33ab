/*
 * Works the transplant tools with a simulated pointer and checks which gestures count as progress.
 * A test enters a level's scene, jumps to a holder with SkipTo where it needs a later tool, and
 * then carries the tool to its target or calls its click method directly. Triggers, glides and
 * hand-overs need frames to run, so waits stand between a gesture and its check. The usual sign
 * that a step is complete is the next tool being handed over.
 */
#include "heart/operation_test.h"
#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/hs_heart_machine.h"
#include "heart/transplant/tools/hs_jhilri.h"
#include "heart/transplant/tools/line_tools.h"

namespace heart {
namespace {

TEST_F(OperationTest, TheAnaestheticTakesFiveCalmPressesAndHasteStartsThemAgain) {
  EnterOperation(4);
  Place("Syringe", "InjectionCollider");
  // At 60 frames a second, 24 frames are a calm 0.4 s. The wait is one frame short of the gap,
  // which leaves the last frame to the tap.
  const auto press = [&](int times, int framesApart) {
    for (int i = 0; i < times; ++i) {
      RunFrames(framesApart - 1);
      Tap(Named("Syringe"));
    }
  };
  // The needle goes in with a sound; the presses that follow are silent.
  ASSERT_TRUE(RunUntil([] { return !Sounds()._injectionInsertSound->IsPlaying(); }, 3));
  press(3, 24);
  EXPECT_FALSE(Sounds()._injectionInsertSound->IsPlaying());
  press(1, 18);  // exactly 0.3 s
  EXPECT_TRUE(Sounds()._alarmSound->IsPlaying());
  // The alarm has thrown away the three presses before it. Had they still counted, the second of
  // these four would have been the fifth and the Marker would have come.
  press(4, 24);
  // Longer than the 1.1 s in which the fifth press brings the Marker, so the four are shown to
  // fall short rather than to be slow.
  RunSeconds(1.5f);
  EXPECT_FALSE(IsHandedOver("Marker"));
  press(1, 24);
  RunSeconds(1.1f);
  EXPECT_TRUE(IsHandedOver("Marker"));
}

TEST_F(OperationTest, LinesGrowAStepForEachDownwardMove) {
  const struct {
    int holder;
    const char *tool, *start, *line;
    int steps;
  } kLines[] = {{1, "Marker", "MarkerCollider", "MarkerLine", 91},
                {2, "Scalpel", "KnifeCollider", "Blood", 164}};
  for (const auto& [holder, tool, start, line, steps] : kLines) {
    SCOPED_TRACE(tool);
    EnterOperation(4);
    SkipTo(holder);
    Grab(tool);
    CarryTo(tool, start);
    RunSeconds(0.4f);
    // Fetched anew for each row, because EnterOperation builds the scene again and the image
    // belongs to that scene.
    const Image& drawn = Named(line).image();
    // Upward and sideways moves must leave the line empty, so that the count below starts from
    // nothing.
    for (const Vec2 way : {Vec2{0, 20}, Vec2{20, 0}}) MovePointer(PointerPosition() + way);
    EXPECT_EQ(drawn.FillAmount(), 0);
    int moves = 0;
    // The limit of 200 lies above both expected counts, so a line that stops growing fails the
    // check instead of looping for ever.
    for (; drawn.FillAmount() < 1 && moves < 200; ++moves)
      MovePointer(PointerPosition() - Vec2{0, 2});
    EXPECT_EQ(moves, steps);
    Release();
  }
}

TEST_F(OperationTest, AHastyScalpelIsLockedForTwoSeconds) {
  EnterOperation(4);
  SkipTo(2);
  Grab("Scalpel");
  CarryTo("Scalpel", "KnifeCollider");
  RunSeconds(0.4f);
  const auto stroke = [&] {
    MovePointer(PointerPosition() - Vec2{0, 5});
    return Named("Blood").image().FillAmount();
  };
  const float cut = stroke();
  // The slowed clock brings the second stroke too close to the first in game time, although the
  // pointer moves as before. That stroke adds nothing, so the fill stays at cut.
  SetTimeScale(0.1f);  // two strokes within five milliseconds
  EXPECT_EQ(stroke(), cut);
  SetTimeScale(1);
  RunSeconds(1.8f);
  // This stroke falls inside the lock and must not start it afresh: 0.3 s later, 2.1 s after the
  // hasty one, the scalpel cuts again.
  EXPECT_EQ(stroke(), cut);
  RunSeconds(0.3f);
  EXPECT_GT(stroke(), cut);
}

TEST_F(OperationTest, TheBloodTakesTwentySeparateWipes) {
  EnterOperation(4);
  SkipTo(3);
  Grab("Tissue");
  int wipes = 0;
  // Loops until the Tissue is locked, which shows that the wiping is done, or until 30 wipes, so
  // that it ends in any case.
  for (; IsHandedOver("Tissue") && wipes < 30; ++wipes) {
    CarryTo("Tissue", "knife_blood");
    RunSeconds(0.2f);
    // The blood has to be left for a wipe to be separate from the next; the two frames let the
    // game notice that the tool has gone.
    MovePointer(PointerPosition() + Vec2{100, 0});
    RunFrames(2);
  }
  EXPECT_EQ(wipes, 20);
}

TEST_F(OperationTest, AToolCaughtOrLandedOnItsWayHomeDoesNotGoOn) {
  const struct {
    int level, holder;
    const char *tool, *target;
  } kTools[] = {{4, 0, "Syringe", "InjectionCollider"},
                {5, 4, "Spreader", "StrecherCollider"},
                {5, 5, "OrganTongs", "JhilriCollider_right"}};
  for (const auto& [level, holder, tool, target] : kTools) {
    SCOPED_TRACE(tool);
    EnterOperation(level);
    SkipTo(holder);
    Grab(tool);
    Release();
    // Six frames leave the tool still gliding home when it is caught. If that glide ran on in the
    // hand, the following half second would let it show.
    RunFrames(6);
    Grab(tool);
    RunSeconds(0.5f);
    EXPECT_FALSE(Named(tool).image().IsEnabled());
    // Its target gets in the way of the next glide home.
    Release();
    // Puts the target right under the gliding tool. Landing there must end the glide: the tool
    // becomes the target's child, and its x isn't drawn back to 0.
    Named(target).SetPosition(ScreenToWorld(TriggerOf(tool)));
    RunSeconds(0.5f);
    EXPECT_FALSE(Named(tool).image().IsEnabled());
    EXPECT_NE(Named(tool).LocalPosition().x, 0);
    EXPECT_EQ(Named(tool).Parent()->name, target);
  }
}

TEST_F(OperationTest, AToolLetGoOffTheScreenBetweenSpotsComesBackIntoReach) {
  EnterOperation(5);
  SkipTo(7);
  Grab("Scissors");
  CarryTo("Scissors", "VesselSpot");
  // Gives the first cut time to finish, so that the scissors are let go between two spots and not
  // over one.
  RunSeconds(1.5f);
  MovePointer({5, 1270});
  Release();
  RunSeconds(0.5f);
  EXPECT_TRUE((Rect{{60, 60}, {660, 1120}}.Contains(PixelOf(Named("Scissors")))));
}

TEST_F(OperationTest, TheVesselsShowOneRingAtATimeTheNextOnceOneIsCut) {
  EnterOperation(5);
  SkipTo(7);
  // The ring of each vessel is its spot's child 1.
  const auto ringsShown = [] {
    std::vector<const Node*> shown;
    const Node& spots = Named("VesselSpots");
    for (int i = 0; i < spots.ChildCount(); ++i) {
      const Node& ring = spots.ChildAt(i).ChildAt(1);
      const CanvasGroup* group = ring.Get<CanvasGroup>();
      // A ring is visible if it is active, its image is enabled and its group isn't faded out; a
      // ring without a CanvasGroup has no fade to check.
      if (ring.IsActive() && ring.Get<Image>()->IsEnabled() && (!group || group->alpha > 0)) {
        shown.push_back(&ring);
      }
    }
    return shown;
  };
  Grab("Scissors");
  RunFrames(2);
  const auto first = ringsShown();
  ASSERT_EQ(first.size(), 1u);
  CarryTo("Scissors", "VesselSpot");
  RunSeconds(1.5f);
  const auto next = ringsShown();
  ASSERT_EQ(next.size(), 1u);
  // Compares the nodes themselves, so one ring that merely stayed on would fail here.
  EXPECT_NE(next[0], first[0]);
}

TEST_F(OperationTest, ADoubleTapOnTheOrganTongsCountsOnce) {
  EnterOperation(5);
  SkipTo(5);
  auto& organs = Named("OrganTongs").Require<HS_JhilriAnimation>();
  const auto doubleTap = [&](const char* target) {
    Place("OrganTongs", target);
    // The second click comes 0.1 s after the first. Both sides make up one hand-over, so a right
    // side counted twice would bring the next tool too early.
    organs.JhilriClick();
    RunFrames(6);
    organs.JhilriClick();
    return HandOversIn(3);
  };
  EXPECT_EQ(doubleTap("JhilriCollider_right"), 0);
  EXPECT_EQ(Named("RightMembrane").LocalPosition().x, 320);
  EXPECT_EQ(doubleTap("JhilriCollider_left"), 1);
  EXPECT_TRUE(Named("LungCollider_left").IsActive());
}

TEST_F(OperationTest, AShortClosingShutsTheCutAndEndsTheLevel) {
  EnterOperation(9);
  Named("Turn3").SetActive(true);
  Named("Turn2").SetActive(false);
  auto& organs = Named("OrganTongs").Require<HS_JhilriAnimation>();
  // These fields are filled by hand before the first click, which makes the tongs close the short
  // cut with the images named here.
  organs.IamShort = true;
  organs._Widths = Named("Edges").image();
  organs._Cut = Named("Inside");
  SkipTo(10);
  for (const char* target : {"JhilriBack_left", "JhilriBack_right"}) {
    Place("OrganTongs", target);
    organs.JhilriClick();
    RunSeconds(1.2f);
  }
  // Letting go of the second side isn't enough: the level stays open 1.2 s after the click and
  // ends within the next 1.2 s.
  EXPECT_FALSE(Manager().levelComplete->IsOpen());
  RunSeconds(1.2f);
  EXPECT_TRUE(Manager().levelComplete->IsOpen());
  EXPECT_LE(organs._Widths->Size().x, 0);
}

TEST_F(OperationTest, EachPipeCountsOnceAndTheNeedleComesOnce) {
  EnterOperation(9);
  HS_HeartMachine& machine = *Find<HS_HeartMachine>();
  machine.ChangePipeTags();
  // Six clicks, but just three different pipes. Counting clicks would reach four at the second
  // click on pipe 1 and bring the needle before pipe 3 was touched.
  for (const int pipe : {0, 0, 1, 1, 2, 0}) machine.PipeClick(machine.pipes[pipe]);
  EXPECT_EQ(HandOversIn(2), 0);
  machine.PipeClick(machine.pipes[3]);
  EXPECT_EQ(HandOversIn(2), 1);
  EXPECT_TRUE(IsHandedOver("VeinThread"));
}

TEST_F(OperationTest, TheRibCageGoesBackWhereItWasThoughCaughtOnTheWay) {
  EnterOperation(9);
  Find<HS_Handtray>()->BringTrayWithSkeleton();
  RunSeconds(2);
  // Read once the tray has come to rest. The second grab catches the cage in mid-glide, and home
  // must remain this place, not the point where it was caught.
  const Vec2 onTray = PixelOf(Named("RibCage"));
  for (int drop = 0; drop < 2; ++drop) {
    Grab("RibCage");
    Release();
    RunFrames(2);
  }
  RunSeconds(1);
  EXPECT_LT(glm::distance(PixelOf(Named("RibCage")), onTray), 0.1f);
}

TEST_F(OperationTest, TheBandagesEndTheLevelOneByOneWithOrWithoutATimer) {
  EnterOperation(9);
  // With the timer gone, the end of the level must get by without it.
  Named("Timer").DestroyAtOnce();
  Named("BandageSpots").SetActive(true);
  SkipTo(13);
  for (int bandage = 1; bandage <= 7; ++bandage) {
    EXPECT_FALSE(Manager().levelComplete->IsOpen());
    Place("Bandage", "BandageSpot");  // from the top, so the way home crosses all that are bare
    RunSeconds(2.2f);
    // A covered spot has its collider disabled. The count must equal the round's number, so one
    // bandage may not cover a second spot as it glides home.
    const auto images = FindAll<Image>();
    EXPECT_EQ(bandage, std::ranges::count_if(images, [](Image* image) {
                return image->node().name == "BandageSpot" &&
                       !image->node().Require<Collider>().IsEnabled();
              }));
  }
  RunSeconds(1.6f);
  EXPECT_TRUE(Manager().levelComplete->IsOpen());
}

}  // namespace
}  // namespace heart
