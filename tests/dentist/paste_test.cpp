/*
 * Follows the paste recipe of level 3 from picking to mixing. The recipe holds two vegetables,
 * object2 and object3, and the honey goes in with them; the bowl counts what it accepts in
 * in_bowl, and the stick mixes once three items are in. While animation_on is set the bowl is
 * busy, so the tests wait between one accepted drop and the next.
 */
#include "chair_test.h"
#include "dentist/treatment/paste/bar_script.h"
#include "dentist/treatment/paste/bowl_collider.h"

namespace dentist {
namespace {

class PasteTest : public ChairTest {
 protected:
  void OpenPanel() {
    EnterLevel(3);
    Named("ToothPastePanel").SetActive(true);
    RunSeconds(1.6f);
  }
  static Bar_Script& Recipe() { return Named("Recipe").Require<Bar_Script>(); }
  static BowlCollider& Bowl() { return Named("Bowl").Require<BowlCollider>(); }
  void DropInBowl(Node& item) {
    Grab(item);
    MovePointer(PixelOf(Bowl().node()));
    RunFrames(3);
    Release();
  }
};

TEST_F(PasteTest, TheRecipeIsAnyTwoVegetablesAndTheThirdIsRefused) {
  std::set<std::string> leftOut;
  for (int visit = 0; visit < 20; ++visit) {
    OpenPanel();
    for (const Vegetable& vegetable : kVegetables) {
      Node& item = Named(vegetable.name);
      if (Recipe().object2 == item || Recipe().object3 == item) continue;
      const Vec3 place = item.LocalPosition();
      DropInBowl(item);
      EXPECT_EQ(item.LocalPosition(), place);
      leftOut.insert(item.name);
    }
    EXPECT_NE(Recipe().object2, Recipe().object3);
    EXPECT_EQ(Bowl().in_bowl, 0);
  }
  // With an even choice, the chance that one of three vegetables is not left out in twenty visits
  // is about 3 × (2/3)^20, below one in a thousand.
  EXPECT_EQ(leftOut.size(), 3);
}

TEST_F(PasteTest, AHoneyDragBegunWhileTheBowlIsBusyIsIgnored) {
  OpenPanel();
  Grab(Named(kHoneyShelf));  // an earlier drag must not count for the refused one
  Release();
  DropInBowl(*Recipe().object2);
  Grab(Named(kHoneyShelf));
  // The drag outlasts the animation and reaches an idle bowl, yet it stays refused because it
  // began too early; a new drag counts.
  ASSERT_TRUE(RunUntil([] { return !Bowl().animation_on; }));
  MovePointer(PixelOf(Bowl().node()));
  RunFrames(3);
  Release();
  EXPECT_EQ(Bowl().in_bowl, 1);

  DropInBowl(Named(kHoneyShelf));
  EXPECT_EQ(Bowl().in_bowl, 2);
}

TEST_F(PasteTest, TheStickMixesOnlyAFullBowl) {
  OpenPanel();
  BowlStick& stick = *Bowl()._bowlStick;
  for (const Ref<Node>& item : {Recipe().object2, Ref(Named(kHoneyShelf)), Recipe().object3}) {
    // These taps come with zero, one and two items in the bowl, and canMove staying true shows
    // that none of them started the stick.
    Tap(stick.node());
    EXPECT_TRUE(stick.canMove);
    DropInBowl(*item);
    RunSeconds(3);
  }
  Tap(stick.node());
  RunSeconds(11);
  EXPECT_EQ(stick.imgOfPaste->ShownAlpha(), 1);
  EXPECT_TRUE(stick._teethBrushTool->node().Require<ScaleTweener>().IsEnabled());
  EXPECT_TRUE(stick.toothPastePanel->IsActive());
  RunSeconds(0.5f);
  EXPECT_FALSE(stick.toothPastePanel->IsActive());
}

}  // namespace
}  // namespace dentist
