#include "clinic_test.h"
#include "foot/shell/surgery_tool.h"
#include "foot/surgeries/common/tool_building.h"

namespace foot {
namespace {

// A tool that counts the targets it touches, on a frame with one target beside the tray.
class Counter final : public SurgeryTool {
 public:
  int touches = 0;

 private:
  void OnContact(Node& other) override { touches += other.tag == "Target"; }
};

class SurgeryToolTest : public ClinicScenesTest {
 protected:
  SurgeryToolTest() : ClinicScenesTest(Scenes, shell::kHubScene) {}

  static void Scenes(SceneCatalogue& catalogue) {
    AddScenes(catalogue);
    catalogue.Add("Frame", [](Scene& scene) {
      LevelFrame frame = AddLevelFrame(scene, 1);
      // Straight above the tray, so that the way home crosses it.
      AddTarget(frame.stage, "Target", {}, {0, -300}, "Target", {120, 120});
      AddTool<Counter>(frame, "Counter", "foot/level1/ice_pack", {}, true);
    });
    catalogue.Add("LongTool", [](Scene& scene) {
      LevelFrame frame = AddLevelFrame(scene, 1);
      AddTool<Counter>(frame, "Counter", "foot/level1/cotton_fresh",
                       {.lyingTurn = -80, .liesAt = {-115, 8}}, true);
    });
  }
  static Counter& Tool() { return *Find<Counter>(); }
};

TEST_F(SurgeryToolTest, OnlyAToolInTheHandAndFreeCountsAContact) {
  Enter("Frame");
  Grab("Counter");
  for (int step = 0; step < 14; ++step) {  // beyond the target, having crossed it
    MovePointer(PointerPosition() + Vec2{0, 30});
    RunFrames(1);
  }
  EXPECT_EQ(Tool().touches, 1);
  Release();
  RunSeconds(0.5f);  // home again, across the target
  EXPECT_EQ(Tool().touches, 1);
  EXPECT_FALSE(Tool().IsHeld());

  Tool().node().tag = "NotMove";
  Lift(Tool().node());
  for (int step = 0; step < 10; ++step) {
    MovePointer(PointerPosition() + Vec2{0, 30});
    RunFrames(1);
  }
  Release();
  EXPECT_EQ(Tool().touches, 1);
  EXPECT_NEAR(Tool().node().LocalPosition().y, Tool().FinalPos.y, 1);
}

// A long tool lies in the basin, never on its tip: turned at rest, upright in the hand, and laid
// down again once it is home.
TEST_F(SurgeryToolTest, ALongToolLiesInTheBasinAndIsUprightInTheHand) {
  Enter("LongTool");
  RunFrames(2);
  const auto turn = [] { return Tool().node().LocalRotation().z; };
  EXPECT_NEAR(turn(), -80, 0.5f) << "lying from its first frame";
  Grab("Counter");
  MovePointer(PointerPosition() + Vec2{0, 200});
  RunFrames(2);
  EXPECT_NEAR(turn(), 0, 0.5f) << "upright in the hand";
  Release();
  RunFrames(8);
  EXPECT_NEAR(turn(), 0, 0.5f) << "upright on its way home";
  RunSeconds(0.5f);
  EXPECT_NEAR(turn(), -80, 0.5f) << "lying again at home";
}

// No empty basin waits between tools: the basin comes up with its tool and goes away with it.
TEST_F(SurgeryToolTest, TheBasinComesAndGoesWithItsTool) {
  Enter("Frame");
  Node& basin = Named("Basin");
  Node& front = Named("BasinFront");
  RunSeconds(0.6f);
  EXPECT_NEAR(basin.LocalPosition().y, kTrayPlace.y, 1) << "up with the first tool";
  EXPECT_NEAR(front.LocalPosition().y, kTrayPlace.y, 1);

  Find<ToolControllerScript>()->PutAway(0);
  RunSeconds(0.6f);
  // Its rim, some 100 above its middle, is below the screen's bottom edge.
  EXPECT_LT(basin.LocalPosition().y + 100, -kCanvasSize.y / 2) << "gone with the tool";
  EXPECT_LT(front.LocalPosition().y + 100, -kCanvasSize.y / 2);
}

}  // namespace
}  // namespace foot
