// The tray at the bottom left, as the tools of a leg come and go.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/support.h"
#include "foot/tool_dirt/treatment_tools.h"
#include "tool_test.h"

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

// A finished tool that waits before it hands over: the next lies waiting in the tray meanwhile, in
// its own place, and once it has been handed in its waiting picture never comes back.
TEST_F(TrayTest, TheNextToolWaitsInTheTrayWhileAFinishedOneHandsOverAndOnlyThen) {
  Enter("3-PhoraGameplay");
  Node& tray = Named("Tray");
  Node& syringe = Named("Syringe");
  Node& cotton = Named("Cotton");
  Node& waiting = Named("CottonWaiting");
  const auto waits = [&] { return waiting.image().IsEnabled() && Seen(waiting) > 0; };
  RunSeconds(0.5f);
  EXPECT_FALSE(waits()) << "the syringe has work left";
  Node& leg = Named("LeftLeg");
  for (int i = 0; i < leg.ChildCount(); ++i) {
    if (leg.ChildAt(i).name == "Boil") SwitchOffCollider(leg.ChildAt(i));
  }
  syringe.Require<MoveTool_Controller>().ToolIsOver();
  RunSeconds(0.6f);
  EXPECT_TRUE(waits());
  EXPECT_GT(tray.image().ShownAlpha(), 0.99f);
  const Vec3 lies = waiting.Position();
  syringe.Require<NextToolScript>().EnableNextTool();
  RunFrames(1);
  EXPECT_FALSE(waits());
  EXPECT_NEAR(Seen(cotton), 1, 0.01f);
  EXPECT_LT(Apart(cotton.Position(), lies), 0.01f) << "handed in where its picture lay";
  cotton.SetActive(false);  // as its own hand-over does
  RunSeconds(0.6f);
  EXPECT_FALSE(waits());
}

// The tweezers leave the tray with each piece they pluck and come back for the next: while pieces
// are left, their leaving brings no picture of the next tool.
TEST_F(TrayTest, ToolsThatLeaveBetweenTheirDirtsBringNoWaitingPictureOfTheNext) {
  Enter("4-KanchGameplay");
  Node& waiting = Named("CottonWaiting");
  Named("Tweezer").Require<MoveTool_Controller>().MoveOut();
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    RunFrames(1);
    ASSERT_FALSE(waiting.image().IsEnabled() && Seen(waiting) > 0) << "frame " << frame;
  }
}

// The tweezers leave the leg with the last piece they plucked: they go home into their tray and
// are seen whole all the way, the tray is there as they come over it and never half there, and
// they are put away only once they lie in their slot, where the next tool's picture then lies.
TEST_F(TrayTest, AUsedToolGoesHomeWholeIntoASolidTrayAndIsPutAwayOnlyThere) {
  Enter("4-KanchGameplay");
  Node& tray = Named("Tray");
  Node& tweezers = Named("Tweezer");
  Node& waiting = Named("CottonWaiting");
  auto& controller = tweezers.Require<MoveTool_Controller>();
  const std::string tag = tweezers.Require<TweezerToolScript>().tagtoCheck;
  Node& leg = Named("LeftLeg");
  for (int i = 0; i < leg.ChildCount(); ++i) {
    if (leg.ChildAt(i).tag == tag) SwitchOffCollider(leg.ChildAt(i));
  }
  const Vec3 rest = controller.stationaryPosition;
  tweezers.SetLocalPosition(rest + Vec3{300, 500, 0});
  controller.MoveOut();
  bool trayWasSeen = false;
  for (int frame = 0; frame < kFramesPerSecond * 1.2f; ++frame) {
    RunFrames(1);
    const float shown = tray.image().ShownAlpha();
    if (Apart(tweezers.LocalPosition(), rest) > 2) {
      EXPECT_NEAR(Seen(tweezers), 1, 0.01f) << "faded on the way home, frame " << frame;
      EXPECT_TRUE(shown < 0.01f || shown > 0.99f) << "the tray half there, frame " << frame;
    }
    trayWasSeen = trayWasSeen || shown > 0.99f;
  }
  EXPECT_TRUE(trayWasSeen) << "the tweezers came home to no tray";
  EXPECT_LT(Apart(tweezers.LocalPosition(), rest), 0.01f) << "they left for their slot";
  EXPECT_LT(Seen(tweezers), 0.05f) << "put away in the tray";
  EXPECT_NEAR(Seen(waiting), 1, 0.01f) << "the next tool lies in their place";
  EXPECT_GT(tray.image().ShownAlpha(), 0.99f);
}

}  // namespace
}  // namespace foot::tool_dirt
