/*
 * Plays level 3 through its tools: pliers and a new tooth, the brush, then the drill and its
 * medicines. Tests that start later skip the earlier turns instead of playing them. The brush and
 * the drill stay in the hand between touches, while each dose is dropped.
 */
#include "chair_test.h"
#include "dentist/treatment/tools/cavity.h"
#include "dentist/treatment/tools/toothbrush.h"

namespace dentist {
namespace {

class Decay : public ChairTest {
 protected:
  Decay() { EnterLevel(3); }

  // One stroke is a touch on the film and a step 90 off it; without the step away, the next touch
  // would not be a new one.
  void Stroke(Node& film, int times) {
    for (int i = 0; i < times; ++i) {
      Touch("Brush", film);
      Touch("Brush", film, {0, -90});
    }
  }
  // Returns with the drill still held, so a caller that needs the hand for something else must
  // release it.
  void DrillFirstHole() {
    SkipToTurn(4);
    Grab("Drill");
    Touch("Drill", Named("1"));
  }
  void DropIn(const char* dose) {
    Grab(dose);
    Touch(dose, Named("Opening"));
    Release();
  }
};

TEST_F(Decay, ThePliersKeepTheirGripAndOnlyTheNewToothPassesTheTurn) {
  Grab("Pliers");
  Touch("Pliers", Named("BlackTooth"));
  const Vec2 gripped = PixelOf(Named("Pliers"));
  Release();
  RunSeconds(1);
  // Let go, the pliers stay on the tooth instead of returning to the tray.
  EXPECT_EQ(PixelOf(Named("Pliers")), gripped);

  Grab("Pliers");
  Touch("Pliers", Named("BlackDirtTray"));
  Release();
  RunSeconds(5);
  EXPECT_EQ(Turn(), 2);

  Grab("5Teeth");
  Touch("5Teeth", Named("Gap"));
  // Together with the 0.2 s below, this pins the change of turn to between 1.2 and 1.4 s after the
  // tooth is in.
  RunSeconds(1.2f);
  EXPECT_EQ(Turn(), 2);
  RunSeconds(0.2f);
  EXPECT_EQ(Turn(), 3);
}

TEST_F(Decay, TheBrushNeedsPasteAndThenTwentyOneStrokesOnEachOfFourTeeth) {
  SkipToTurn(3);
  auto& brush = Named("Brush").Require<TeethBrushTool>();
  Tap(brush.node());
  EXPECT_TRUE(brush.toothPastePanel->IsActive());
  RunSeconds(3.8f);
  EXPECT_FALSE(brush.IsUsable());
  RunSeconds(0.3f);
  brush.toothPastePanel->SetActive(false);

  Grab("Brush");
  const auto films = FindAll<TeethYellowness>();
  ASSERT_EQ(films.size(), 4);
  for (TeethYellowness* film : films) {
    EXPECT_EQ(Turn(), 3);
    // After 20 strokes the film is still at 0.86; the 21st clears it at once.
    Stroke(film->node(), 20);
    EXPECT_NEAR(film->node().image().color.a, 0.86f, 0.001f);
    Stroke(film->node(), 1);
    EXPECT_EQ(film->node().image().color.a, 0);
    // Strokes on a clean tooth must not count for another one, or the turn would pass before all
    // four are done.
    Stroke(film->node(), 3);
    RunSeconds(2);
  }
  EXPECT_EQ(Turn(), 4);
  EXPECT_FALSE(Sounds()._teethBrush->IsPlaying());
}

TEST_F(Decay, ADrillAtWorkIgnoresTheOtherHole) {
  DrillFirstHole();
  RunSeconds(1);
  // The collider is forced on and the second hole is put under the tip, so only the drill's own
  // state can keep it from starting there.
  Named("Drill").Require<Collider>().SetEnabled(true);
  Named("2").At(Named("1").LocalPosition());
  RunSeconds(4);
  EXPECT_TRUE(Named("LeftInnerView").IsActive());
  EXPECT_FALSE(Named("RightInnerView").IsActive());
}

TEST_F(Decay, TheCapsuleWaitsForBothMedicinesAndEachCountsOnce) {
  DrillFirstHole();
  Release();
  RunSeconds(4.5f);
  auto& capsule = Named("Capsule").Require<Capsule>();
  for (int done = 0; const char* medicine : {"GreenMedicine", "PurpleMedicine"}) {
    // Dropped too early, the capsule stays free to move and is not used up.
    DropIn("Capsule");
    EXPECT_TRUE(capsule.canMove);
    DropIn(medicine);
    RunSeconds(8);
    EXPECT_EQ(capsule.count, ++done);
  }
  // With both medicines in, the same drop now works and leads to the full filling.
  DropIn("Capsule");
  ASSERT_TRUE(RunUntil([] { return Turn() == 5; }));
  EXPECT_EQ(Named("Filling").image().FillAmount(), 1);
}

}  // namespace
}  // namespace dentist
