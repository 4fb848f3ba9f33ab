// The older controllers of the family, which no level of the game uses.
#include "foot/tool_dirt/move_tool_controller.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class OlderControllersTest : public GameTest {};

TEST_F(OlderControllersTest, EachTakesItsOwnTimeHomeFromWhereverItWasLetGo) {
  Ref<MoveTool> old;
  Ref<ToolsEventController> events;
  BuildCanvas([&](Node& canvas) {
    old = canvas.Sprite("Old", "foot/tool_dirt/cotton").At(300, 0).Add<MoveTool>();
    old->returnPosition = {0, 0, 0};
    events =
        canvas.Sprite("Events", "foot/tool_dirt/laser").At(-300, 0).Add<ToolsEventController>();
    events->stationaryPosition = {-100, 0, 0};
  });
  old->EndDrag();
  events->MoveToolBack();
  RunSeconds(0.7f);
  EXPECT_GT(old->node().LocalPosition().x, 1) << "0.8 s, however far";
  EXPECT_LT(events->node().LocalPosition().x, -101) << "0.9 s";
  RunSeconds(0.25f);
  EXPECT_NEAR(old->node().LocalPosition().x, 0, 0.01f);
  EXPECT_NEAR(events->node().LocalPosition().x, -100, 0.01f);
  // Only CanInteract does anything on the oldest one.
  Ref<Move_Tool> oldest;
  BuildCanvas([&](Node& canvas) { oldest = canvas.Child("Oldest").Add<Move_Tool>(); });
  oldest->ObjectBeginDrag();
  EXPECT_FALSE(oldest->canMove);
  oldest->CanInteract();
  EXPECT_TRUE(oldest->canMove);
}

}  // namespace
}  // namespace foot::tool_dirt
