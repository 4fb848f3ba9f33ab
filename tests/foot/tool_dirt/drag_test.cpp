#include "foot/tool_dirt/dirt_tool.h"
#include "foot/tool_dirt/rubbing_tools.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class DragTest : public ToolTest {
 protected:
  void SetUp() override {
    AddTool<CottonToolScript>(5);
    Start();
    home = tool().Position();
  }
  Vec3 home;
};

TEST_F(DragTest, ATakeUpDuringTheReturnOrASecondOneDoesNotMoveTheTool) {
  Pick();
  MovePointer(PointerPosition() + Vec2{200, 300});
  RunFrames(2);
  EXPECT_TRUE(controller().isBegin);
  Release();
  RunFrames(3);
  ASSERT_TRUE(controller().isMovingBack);
  // Grabbed again on its way home, it goes on home.
  Press(PixelOf(tool()));
  MovePointer(PointerPosition() + Vec2{250, 250});
  RunFrames(2);
  Release();
  RunSeconds(0.6f);
  EXPECT_NEAR(Apart(tool().Position(), home), 0, 0.01f);
  EXPECT_TRUE(controller().canMove);
}

TEST_F(DragTest, LettingGoOnADirtThatHoldsTheToolLeavesItThereAndTellsThePatientNothing) {
  for (const bool onDirt : {true, false}) {
    listener().normal = 0;
    Pick();
    MovePointer(PointerPosition() + Vec2{200, 300});
    RunFrames(2);
    controller().isOnDirt = onDirt;
    const Vec3 where = tool().Position();
    Release();
    RunSeconds(0.6f);
    EXPECT_EQ(listener().normal, onDirt ? 0 : 1) << onDirt;
    EXPECT_NEAR(Apart(tool().Position(), onDirt ? where : home), 0, 0.01f) << onDirt;
    controller().MoveBack();
    RunSeconds(0.6f);
  }
}

TEST_F(DragTest, AReturnStartsOnceAndEndsUsableSoThatOnlyALaterLockHolds) {
  controller().MoveBack();
  RunFrames(1);
  controller().MoveBack();
  controller().ToolIsOver();
  RunSeconds(0.6f);
  EXPECT_TRUE(controller().canMove) << "the lock made during the return is undone";
  EXPECT_FALSE(controller().isMovingBack);
  controller().ToolIsOver();
  RunSeconds(1);
  EXPECT_FALSE(controller().canMove);
  // Out and in again, it keeps its lock.
  controller().MoveOut();
  RunSeconds(0.6f);
  controller().MoveIn();
  RunSeconds(0.6f);
  EXPECT_NEAR(Apart(tool().Position(), home), 0, 0.01f);
  EXPECT_FALSE(controller().canMove);
}

// A tool sliding out or in is seen whole clear of the screen's left edge and not at all near it, so
// that none is seen cut by the edge: one that leaves from the leg, with what it plucked, is seen
// on its way; one that leaves its tray is gone at once.
TEST_F(DragTest, ASlidingToolIsSeenOnlyClearOfTheScreensLeftEdge) {
  const auto tipFromEdge = [&] { return WorldToScreen(tool().LocalToWorld({0, 0, 0})).x; };
  const auto look = [&] { return tool().Require<CanvasGroup>().alpha; };
  for (const Vec3 from : {Vec3{500, 300, 0}, Vec3{0, 0, 0}}) {
    tool().SetLocalPosition(from);
    controller().MoveOut();
    int seenOnTheWay = 0;
    for (int frame = 0; frame < 36; ++frame) {
      RunFrames(1);
      const float x = tipFromEdge();
      if (x < MoveTool_Controller::kFadeStart) {
        EXPECT_EQ(look(), 0) << x;
      }
      if (x > MoveTool_Controller::kFadeStart + MoveTool_Controller::kFadeWidth) {
        EXPECT_EQ(look(), 1) << x;
        ++seenOnTheWay;
      }
    }
    EXPECT_EQ(seenOnTheWay > 10, from.x > 0) << "out from " << from.x;
    controller().MoveIn();
    RunSeconds(0.6f);
    EXPECT_EQ(look(), 1) << "back in its slot";
  }
}

TEST_F(DragTest, OnlyNewContactsDuringADragRubAndTheTenthFinishesTheDirt) {
  Node& dirt = AddDirt({0, 0});
  RunFrames(1);
  Pick();
  for (int contact = 1; contact <= 9; ++contact) Touch(dirt);
  EXPECT_TRUE(dirt.Require<Collider>().IsEnabled());
  // Held still on it, nothing more is rubbed off.
  MovePointer(PixelOf(dirt));
  RunSeconds(0.5f);
  MovePointer(PixelOf(dirt) + Vec2{0, 160});
  RunFrames(3);
  EXPECT_FALSE(dirt.Require<Collider>().IsEnabled()) << "the tenth contact in single precision";
  EXPECT_EQ(listener().pain, 10);
}

}  // namespace
}  // namespace foot::tool_dirt
