// The bone chips level's board: the tongs carry the broken pieces to the dish and the washed ones
// back into the bone.
#include "foot/clinic_test.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class BoneChipsTest : public ClinicTest {
 protected:
  // The board open on the broken leg, as the x-ray leaves it.
  void Open() {
    Enter("5-ThumbBreakGameplay");
    Named("RightLegTools").SetActive(true);
    Named("BoneBreakPanel").SetActive(true);
    RunSeconds(0.5f);
  }

  // The first piece or place of that name that still takes the tongs and lies where it was put.
  static Node* Free(std::string_view name, std::initializer_list<std::string_view> under) {
    return FindNodeWhere([&](Node& node) {
      const Collider* trigger = node.Get<Collider>();
      return node.name == name && node.IsActive() && trigger && trigger->IsEnabled() &&
             node.Parent() && std::ranges::find(under, node.Parent()->name) != under.end();
    });
  }

  // The tongs take up `piece` and are brought over `onto`, where the finger lets them go.
  void TakeUp(Node& piece) {
    Grab("BoneTweezers");
    Aim(Named("BoneTweezers"), piece);
    RunFrames(3);
  }
  void LetGoOver(Node& onto) {
    Aim(Named("BoneTweezers"), onto);
    RunFrames(3);
    Release();
  }

  static Node& Dish() { return Named("HandPlate"); }
  // Both broken pieces into the dish, and left there until they are washed and back in it.
  void WashBothPieces() {
    for (int piece = 0; piece < 2; ++piece) {
      Node* broken = Free("Chip", {"Lower", "Upper"});
      ASSERT_TRUE(broken) << piece;
      TakeUp(*broken);
      LetGoOver(Dish());
      RunSeconds(1.2f);
    }
    RunSeconds(2);
  }

  // Its bowl wholly seen: active and inside the screen.
  static bool InSight(Node& node) {
    if (!node.IsActive()) return false;
    const Rect bounds = node.Require<Collider>().ScreenBounds();
    return bounds.min.x >= 0 && bounds.max.x <= kScreenSize.x;
  }
};

// It was: the dish and its stand went as soon as the last clean piece had left it, while the tongs
// were still lifting that piece from it. Now the dish stays in sight until the last piece lies in
// the bone, and then rolls away off the screen's right edge.
TEST_F(BoneChipsTest, TheDishStaysUntilTheLastCleanPieceIsInTheBoneAndThenRollsAway) {
  Open();
  ASSERT_NO_FATAL_FAILURE(WashBothPieces());
  for (int piece = 0; piece < 2; ++piece) {
    Node* clean = Free("CleanChip", {"HandPlate"});
    ASSERT_TRUE(clean) << "no clean piece in the dish, " << piece;
    TakeUp(*clean);
    ASSERT_FALSE(Free("CleanChip", {"HandPlate"}) == clean) << "not taken up, " << piece;
    // Held over the dish, and carried a while.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      RunFrames(1);
      ASSERT_TRUE(InSight(Dish())) << "the dish went with a piece still to put back, " << piece;
    }
    Node* gap = Free("Gap", {"Lower", "Upper"});
    ASSERT_TRUE(gap) << piece;
    LetGoOver(*gap);
    if (piece == 0) {
      RunSeconds(1.2f);
      EXPECT_TRUE(InSight(Dish())) << "gone with a clean piece still in it";
    }
  }
  const float before = Dish().Require<Collider>().ScreenBounds().min.x;
  RunSeconds(0.2f);
  EXPECT_GT(Dish().Require<Collider>().ScreenBounds().min.x, before)
      << "it rolls away to the right";
  RunSeconds(0.6f);
  EXPECT_FALSE(Dish().IsActive());
}

// It was: a piece rode beside the tongs' jaws, hidden under their paddles, and the tongs let it go
// as soon as they touched the dish's far rim, so that it was seen lying on the rim. Now it is drawn
// in the jaws, over them, and brought down onto the dish from above it is let go over the water.
TEST_F(BoneChipsTest, APieceRidesInTheJawsAndIsLetGoOverTheWater) {
  Open();
  Node* piece = Free("Chip", {"Lower", "Upper"});
  ASSERT_TRUE(piece);
  TakeUp(*piece);
  RunSeconds(0.6f);
  Node& jaws = *piece->Parent();
  ASSERT_EQ(jaws.name, "InHand") << "not taken up";
  EXPECT_EQ(piece->SiblingIndex(), jaws.ChildCount() - 1) << "hidden under the paddles";
  // Over the middle of the dish, then down onto it, a little at a time.
  RunSeconds(0.5f);
  MovePointer(PointerPosition() + Vec2{PixelOf(Dish()).x - PixelOf(*piece).x, 0});
  RunFrames(2);
  const float down = PixelOf(Dish()).y > PixelOf(*piece).y ? 4.f : -4.f;
  for (int step = 0; step < 200 && piece->Parent() != &Dish(); ++step) {
    MovePointer(PointerPosition() + Vec2{0, down});
    RunFrames(1);
  }
  ASSERT_EQ(piece->Parent(), &Dish()) << "never let go over the dish";
  // Where it was let go, against the water's oval in the dish's picture.
  const Vec3 at = Dish().WorldToLocal(piece->Position());
  const float x = at.x / 174, y = (at.y - 2) / 62;
  EXPECT_LE(x * x + y * y, 1.f) << "let go on the rim, at " << at.x << ", " << at.y;
}

// It was: the zigzag of the break stayed between the washed pieces put back until the plate went
// on. Now it goes by a share as each piece fills its hole, and is gone once the last is in.
TEST_F(BoneChipsTest, TheBreakKnitsAsEachCleanPieceGoesIn) {
  Open();
  ASSERT_NO_FATAL_FAILURE(WashBothPieces());
  const Image& knit = Named("Knit").image();
  EXPECT_FLOAT_EQ(knit.ShownAlpha(), 0) << "knitted before any piece is back";
  std::vector<float> shown;
  for (int piece = 0; piece < 2; ++piece) {
    Node* clean = Free("CleanChip", {"HandPlate"});
    ASSERT_TRUE(clean) << piece;
    TakeUp(*clean);
    RunSeconds(0.6f);
    Node* gap = Free("Gap", {"Lower", "Upper"});
    ASSERT_TRUE(gap) << piece;
    LetGoOver(*gap);
    RunSeconds(1.2f);
    shown.push_back(knit.ShownAlpha());
  }
  EXPECT_GT(shown[0], 0.2f) << "the first piece in mends nothing of the break";
  EXPECT_LT(shown[0], 0.8f) << "the first piece in mends the whole break";
  EXPECT_FLOAT_EQ(shown[1], 1) << "the break still shows with every piece in";
  EXPECT_FALSE(Named("FixedPlate").IsActive()) << "this was to be seen before the plate";
}

}  // namespace
}  // namespace foot::tool_dirt
