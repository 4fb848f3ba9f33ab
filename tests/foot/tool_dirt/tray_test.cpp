// The tray at the bottom left, as the tools of a leg come and go.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/support.h"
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
// seen in the tray more strongly than the tray, and the tray is never seen empty for long, the next
// tool's picture lying in it until the tool itself is handed in.
TEST_F(TrayTest, AHandOverNeverShowsAToolWithoutTheTrayNorTheTrayLeftEmpty) {
  Enter("3-PhoraGameplay");
  Node& tray = Named("Tray");
  Node& syringe = Named("Syringe");
  Node& cotton = Named("Cotton");
  // The next tool's picture, lying in its place until it is handed in.
  Node& waiting = Named("CottonWaiting");
  ASSERT_GT(tray.image().ShownAlpha(), 0.99f);
  auto& going = syringe.Require<MoveTool_Controller>();
  going.ToolIsOver();
  going.MoveOut();
  syringe.Require<NextToolScript>().EnableNextToolAfter(0.3f);
  int emptyFrames = 0, longestEmpty = 0;
  for (int frame = 0; frame < kFramesPerSecond * 1.5f; ++frame) {
    RunFrames(1);
    const float shown = tray.image().ShownAlpha();
    const float lying = waiting.image().IsEnabled() ? Seen(waiting) : 0;
    const float tools = std::max({Seen(syringe), Seen(cotton), lying});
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

// The tweezers leave the leg with what they plucked for the dish beside the bed, and come back to
// their tray: they are seen whole all the way, and their tray is there, solid, the whole time.
TEST_F(TrayTest, TweezersCarryWhatTheyPluckToTheDishAndComeBackToASolidTray) {
  Enter("4-KanchGameplay");
  Node& tray = Named("Tray");
  Node& tweezers = Named("Tweezer");
  Node& dish = Named("PluckDish");
  auto& controller = tweezers.Require<MoveTool_Controller>();
  const Vec3 rest = controller.stationaryPosition;
  // As a pluck leaves them: taken up, and locked while they carry the piece away.
  tweezers.SetLocalPosition(rest + Vec3{300, 500, 0});
  controller.isBegin = true;
  controller.canMove = false;
  controller.MoveOut();
  const auto check = [&](int frame) {
    EXPECT_NEAR(Seen(tweezers), 1, 0.01f) << "faded on the way, frame " << frame;
    EXPECT_GT(tray.image().ShownAlpha(), 0.99f) << "no solid tray, frame " << frame;
  };
  for (int frame = 0; frame < kFramesPerSecond * 0.6f; ++frame) {
    RunFrames(1);
    check(frame);
  }
  EXPECT_LT(Apart(tweezers.Position(), dish.Position()),
            Apart(dish.Position(), tray.Position()) / 4)
      << "they left for the dish";
  controller.isNotMoving();
  controller.MoveIn();
  for (int frame = 0; frame < kFramesPerSecond * 0.6f; ++frame) {
    RunFrames(1);
    check(frame);
  }
  EXPECT_LT(Apart(tweezers.LocalPosition(), rest), 0.01f) << "back in their slot";
}

// It was: done with the last piece, the tweezers rode away in their dish while their empty tile
// left on its own. Now they go home into their tile, which waits for them, solid, in its place,
// and only then leaves with them.
TEST_F(TrayTest, TweezersDoneWithTheirDishGoHomeIntoTheirTileBeforeItLeaves) {
  Enter("4-KanchGameplay");
  Node& tray = Named("Tray");
  Node& tweezers = Named("Tweezer");
  auto& controller = tweezers.Require<MoveTool_Controller>();
  const Vec3 trayPlace = tray.LocalPosition();
  Node& leg = Named("LeftLeg");
  for (int i = 0; i < leg.ChildCount(); ++i) {
    if (leg.ChildAt(i).name == "Splinter") SwitchOffCollider(leg.ChildAt(i));
  }
  // As the last piece leaves them: they carry it to the dish and let it go there.
  controller.MoveOut();
  Node* home = nullptr;
  for (int frame = 0; frame < kFramesPerSecond && !home; ++frame) {
    RunFrames(1);
    home = FindNode("TweezerHome");
  }
  ASSERT_TRUE(home) << "no picture of them went home";
  EXPECT_LT(Seen(tweezers), 0.01f) << "the tweezers themselves are put away at the dish";
  const Vec3 rest = controller.slot->LocalToWorld(controller.stationaryPosition);
  const Ref<Node> going(*home);
  for (int frame = 0; going; ++frame) {
    ASSERT_LT(frame, kFramesPerSecond) << "they never got home";
    EXPECT_GT(tray.image().ShownAlpha(), 0.99f) << "no tile to go home to, frame " << frame;
    EXPECT_LT(Apart(tray.LocalPosition(), trayPlace), 0.01f) << "the tile moved, frame " << frame;
    if (Apart(going->Position(), rest) < 0.5f) break;
    RunFrames(1);
  }
  ASSERT_TRUE(going) << "gone before it got home";
  RunSeconds(0.1f);
  EXPECT_TRUE(FindNode("LeavingTile")) << "the tile leaves with them";
}

}  // namespace
}  // namespace foot::tool_dirt
