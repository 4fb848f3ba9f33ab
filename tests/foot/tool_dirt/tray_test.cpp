// The tray at the bottom left, as the tools of a leg come and go.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/support.h"

namespace foot::tool_dirt {
namespace {

class TrayTest : public ClinicTest {
 protected:
  static float Seen(Node& tool) {
    if (!tool.IsActive()) return 0;
    const auto* look = tool.Get<CanvasGroup>();
    return look ? look->alpha : 1;
  }
};

// A finished tool leaves and the next comes, as every tool of these levels hands over: no tool is
// seen in the tray more strongly than the tray, and the tray is never seen empty for longer than
// it takes to fade.
TEST_F(TrayTest, AHandOverNeverShowsAToolWithoutTheTrayNorTheTrayLeftEmpty) {
  Enter("3-PhoraGameplay");
  Node& tray = Named("Tray");
  Node& syringe = Named("Syringe");
  Node& cotton = Named("Cotton");
  ASSERT_GT(tray.image().ShownAlpha(), 0.99f);
  auto& going = syringe.Require<MoveTool_Controller>();
  going.ToolIsOver();
  going.MoveOut();
  syringe.Require<NextToolScript>().EnableNextToolAfter(0.3f);
  int emptyFrames = 0, longestEmpty = 0;
  for (int frame = 0; frame < kFramesPerSecond * 1.5f; ++frame) {
    RunFrames(1);
    const float shown = tray.image().ShownAlpha();
    const float tools = std::max(Seen(syringe), Seen(cotton));
    EXPECT_GE(shown + 0.01f, tools) << "a tool without its tray, frame " << frame;
    emptyFrames = tools < 0.05f && shown > 0.05f ? emptyFrames + 1 : 0;
    longestEmpty = std::max(longestEmpty, emptyFrames);
  }
  EXPECT_LE(longestEmpty, kFramesPerSecond / 4) << "the tray waits empty";
  EXPECT_NEAR(Seen(cotton), 1, 0.01f);
  EXPECT_GT(tray.image().ShownAlpha(), 0.99f) << "the tray holds the next tool";
}

}  // namespace
}  // namespace foot::tool_dirt
