/*
 * Tests the treatment tools one at a time in the real scene: each test enters a level, brings its
 * tool into turn where needed and works it by the pointer. Many checks are about what must not
 * happen, such as a sleeping tool that moves or a hit that counts twice, so they first set up the
 * case in which it could. Waits are split around a moment when its timing matters.
 */
#include "chair_test.h"
#include "dentist/treatment/gum/gum_tools.h"
#include "dentist/treatment/gum/scrapers.h"
#include "dentist/treatment/puzzle/teeth_puzzle.h"
#include "dentist/treatment/tongue/tongue_screen.h"
#include "dentist/treatment/tools/injection_tool.h"
#include "dentist/treatment/tools/tweezers.h"

namespace dentist {
namespace {

using CloseUpTest = ChairTest;

// A node counts as untreated while its collider is enabled, so after a piece of work is done, the
// same call finds the next one.
Node& Untreated(std::string_view tag) {
  return *Ref(FindNodeWhere(
      [&](Node& node) { return node.tag == tag && node.Require<Collider>().IsEnabled(); }));
}

TEST_F(CloseUpTest, TheLeafTweezersSleepUntilTheGumIsMended) {
  EnterLevel(2);
  Node& tweezers = Named("Tweezers");
  const Vec3 slot = tweezers.Position();
  EXPECT_FALSE(IsPulsing("Tweezers"));
  Grab(tweezers);
  // Asleep, the tweezers stay in their slot even while the finger is on them.
  EXPECT_EQ(tweezers.Position(), slot);
  Release();

  Manager().DisableGumInjuryPopup();
  RunSeconds(1.1f);
  EXPECT_TRUE(IsPulsing("Tweezers"));
  EXPECT_FALSE(Named("Scanner").IsActive());
}

TEST_F(CloseUpTest, TweezersHoldOnePieceUntilTheDishEvenWhenLetGo) {
  EnterLevel(6);
  Manager().NextTool();
  auto& tweezers = Named("Tweezers").Require<Tweezers>();
  // Apply lets go over the piece, so the grip on "2" has to outlast the release and the second
  // that follows.
  Apply(tweezers.node(), Named("2"));
  RunSeconds(1);
  Grab(tweezers.node());
  CarryTo(tweezers.node(), Named("1"));
  // Still in the mouth, since the tweezers already hold "2" as they pass over it.
  EXPECT_TRUE(FindNode("1"));
  CarryTo(tweezers.node(), Named("Dish"));
  EXPECT_EQ(tweezers.leafCount, 1);
  EXPECT_TRUE(tweezers.tray->leaves[1]->IsActive());
  RunSeconds(1.3f);
  EXPECT_TRUE(tweezers.IsWaiting());
}

TEST_F(CloseUpTest, TheLastPieceOutLeavesTheTweezersTickedHomeAndTheMouthDryForGood) {
  EnterLevel(6);
  Manager().NextTool();
  auto& tweezers = Named("Tweezers").Require<Tweezers>();
  Node& water = Named("MouthWater");
  Apply(Named("Suction"), Named("MouthWaterCollider"));
  // The water must be back before the last piece goes, or the mouth would be dry anyway and the
  // checks below would prove nothing.
  ASSERT_TRUE(RunUntil([&] { return water.LocalScale().x > 0.2f; }, 40)) << "the spit comes back";

  for (const char* piece : {"1", "2", "3"}) {
    Grab(tweezers.node());
    CarryTo(tweezers.node(), Named(piece));
    CarryTo(tweezers.node(), Named("Dish"));
    Release();
    RunSeconds(1.3f);
  }
  ASSERT_EQ(tweezers.leafCount, 3);
  // Before they are home, their place in the tray shows them, ticked.
  EXPECT_TRUE(Named("TweezersAtRest").IsActive());
  EXPECT_TRUE(Manager().doneTicks.at(tweezers.Index())->node().LocalScale().x > 0);
  // He is mended: the spit is gone at once, before the turn has passed, and its refill goes on
  // unseen.
  const auto seen = [&] {
    return water.IsActive() && water.image().IsEnabled() && water.LocalScale().x > 0;
  };
  RunSeconds(0.5f);
  EXPECT_FALSE(seen());
  EXPECT_EQ(Turn(), tweezers.Index());
  // Long enough for the turn to pass and for a refill to show, if it could.
  RunSeconds(8);
  EXPECT_FALSE(seen());
}

TEST_F(CloseUpTest, TheNeedlePausesAfterAStitchAndThenFollowsTheSameFinger) {
  EnterLevel(2);
  Manager().EnableGumInjuryPopup();
  auto& needle = Named("Needle").Require<SewTool>();
  Named("GreenScraper").SetActive(false);
  needle.CanIntract();
  RunSeconds(1);
  Grab(needle.node());
  // The second point is touched first, out of order, and must not start a stitch.
  CarryTo(needle.node(), *needle.cutColliders[1]);
  EXPECT_EQ(needle.stitchCount, 0) << "only the point that is shown counts";
  CarryTo(needle.node(), *needle.cutColliders[0]);
  // There is no release from here on, so the second stitch has to come from the same press as the
  // first.
  const Vec2 finger = PointerPosition();
  CarryTo(needle.node(), *needle.cutColliders[1]);
  EXPECT_EQ(needle.stitchCount, 1);
  // The finger moves away during the pause, and after half a second the needle must follow it
  // again.
  MovePointer(finger);
  RunSeconds(0.5f);
  CarryTo(needle.node(), *needle.cutColliders[1]);
  EXPECT_EQ(needle.stitchCount, 2);
}

TEST_F(CloseUpTest, AScraperStaysInTheTrayThoughTheFingerNeverLifted) {
  EnterLevel(8);
  auto& scraper = Named("GreenScraper").Require<GreenDirtTool>();
  Grab(scraper.node());
  CarryTo(scraper.node(), Untreated(kGreenDirt));
  // The scraper can move again once its work is over and it is back, while the finger is still
  // down.
  ASSERT_TRUE(RunUntil([&] { return scraper.canMove; }));
  MovePointer({360, 640});
  RunFrames(2);
  // The finger has moved, yet the scraper needs a new press to leave its place.
  EXPECT_EQ(scraper.node().LocalPosition(), scraper.returningPos);
}

class TartarTest : public ChairTest {
 protected:
  TartarTest() {
    EnterLevel(8);
    // Clears the green dirt piece by piece, since the pick and the scaler sleep until the last of
    // it is gone. The check comes before each scrape, so it also covers the time when only one
    // piece is left.
    for (int i = 0; i < Scraper::kDirtCount; ++i) {
      EXPECT_FALSE(Pick().canMove || Scaler().canMove);
      Apply(Named("GreenScraper"), Untreated(kGreenDirt));
      RunSeconds(4);
    }
  }
  static YellowDirtTool2& Pick() { return Named("Pick").Require<YellowDirtTool2>(); }
  static YellowDirtTool& Scaler() { return Named("Scaler").Require<YellowDirtTool>(); }
};

TEST_F(TartarTest, ThePickBreaksLeavesTheTartarAndWakesTheScaler) {
  Node& tartar = Untreated(kYellowDirt);
  Apply(Pick().node(), tartar);
  // Pins the change to the 0.3 s between 3.4 and 3.7: the scaler sleeps until the pick has broken.
  RunSeconds(3.4f);
  EXPECT_FALSE(Scaler().canMove);
  RunSeconds(0.3f);
  EXPECT_TRUE(Scaler().canMove);
  EXPECT_FALSE(Pick().node().IsActive());
  // The tartar keeps its collider and its full picture, so the scaler still has it to work on.
  EXPECT_TRUE(tartar.Require<Collider>().IsLive());
  EXPECT_EQ(tartar.image().ShownAlpha(), 1);
}

TEST_F(TartarTest, TheScalerUsedFirstPutsThePickToSleepForGood) {
  // The fixture leaves either tool ready to go first; this is the other order from the test above.
  Apply(Scaler().node(), Untreated(kYellowDirt));
  RunSeconds(4);
  EXPECT_TRUE(Scaler().canMove);
  EXPECT_FALSE(Pick().canMove);
}

TEST_F(CloseUpTest, TheSyringeTakesNoSecondSwellingWhileItWorksOrGlidesHome) {
  EnterLevel(5);
  auto& syringe = Named(InjectionTool::kName).Require<InjectionTool>();
  const Ref<Node> first = Untreated(InjectionTool::kTarget);
  Node& second = first->Parent()->ChildAt(1);
  Apply(syringe.node(), *first);
  RunSeconds(3);
  EXPECT_EQ(syringe.imgOfSyrum->FillAmount(), 0) << "it waits for a press";

  Tap(syringe.node());
  ASSERT_TRUE(RunUntil([&] {
    // Keeps the second swelling under the needle's trigger until the syringe is home. Had it been
    // taken, the syringe would be waiting for another press.
    second.SetPosition(ScreenToWorld(TriggerOf(syringe.node())));
    return syringe.canMove;
  }));
  // The reference turns false once its node is gone, so the first swelling has been removed.
  EXPECT_FALSE(first);
  EXPECT_FALSE(syringe.AwaitsPress());
  EXPECT_EQ(Turn(), 7);
  EXPECT_EQ(syringe.injectionHandle->LocalPosition(), Vec3(InjectionTool::kPlungerIn));
}

TEST_F(CloseUpTest, ThePuzzleOpensInItsTurnAndAPieceFitsOnlyItsOwnSlot) {
  EnterLevel(5);
  // Out of turn, a tap on the box does nothing; the same tap works after NextTool.
  Tap(Named("PuzzleBox"));
  EXPECT_FALSE(Named("TeethPuzzle").IsActive());
  Manager().NextTool();
  Tap(Named("PuzzleBox"));
  RunSeconds(1);

  Node& piece = *Named("Loose").Descendant("Piece1");
  const Vec3 place = piece.LocalPosition();
  // A wrong slot: the piece glides back to where it lay within half a second.
  Apply(piece, Named("Slots").ChildAt(5));
  RunSeconds(0.5f);
  EXPECT_LT(glm::distance(piece.LocalPosition().xy(), place.xy()), 0.01f);

  Node& slot = Named("Slots").ChildAt(0);
  Apply(piece, slot);
  RunSeconds(1);
  // Once it fits, the piece is locked: a grab must not lift it out of the slot.
  Grab(piece);
  EXPECT_EQ(piece.LocalPosition(), slot.LocalPosition());
}

TEST_F(CloseUpTest, EachGermCountsOnceAndTheFourthPassesTheTurn) {
  EnterLevel(6);
  Apply(Named("Microscope"), Named("TongueSpot"));
  RunSeconds(1);
  auto& screen = Named("TongueScreen").Require<TongueScreenManager>();
  for (TongueBacteria* germ : FindAll<TongueBacteria>()) {
    EXPECT_EQ(Turn(), 9);
    const int before = screen.count;
    Tap(germ->node());
    RunSeconds(0.2f);
    // Calls the handler directly, past the pointer, so only the germ's own state can stop a second
    // count.
    germ->ObjectPointerDown();
    RunSeconds(1.2f);
    EXPECT_EQ(screen.count, before + 1);
  }
  EXPECT_EQ(Turn(), 10);
}

}  // namespace
}  // namespace dentist
