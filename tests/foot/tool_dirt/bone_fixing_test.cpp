// The bone board's screws, put into the plate's holes, and the screwdriver that comes after them.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class BoneFixingTest : public ClinicTest {
 protected:
  // The board open on the broken leg with the plate on the bone, its screws in their tray.
  void PlateOn() {
    Enter("2-FingerBreakGameplay");
    Named("LeftLegTools").SetActive(false);
    Named("RightLegTools").SetActive(true);
    Named("BoneBreakPanel").SetActive(true);
    // The x-ray, the tongs and the plate are done with, and gone from the tray.
    Named("XRay").SetActive(false);
    Named("SettingTweezer").SetActive(false);
    Named("BonePlate").SetActive(false);
    Named("FixedPlate").SetActive(true);
    Named("ScrewTray").SetActive(true);
    RunSeconds(0.5f);
  }

  static Node* OpenHole() {
    return FindNodeWhere([](Node& node) {
      const Collider* trigger = node.Get<Collider>();
      return node.name == "Hole" && node.IsActive() && trigger && trigger->IsEnabled();
    });
  }
  static Node* ScrewInTray() {
    return FindNodeWhere([](Node& node) {
      const auto* controller = node.Get<MoveTool_Controller>();
      return node.name == "Screw" && node.IsActive() && controller && controller->IsWaiting();
    });
  }
  // A screw taken up from the tray, whichever the finger meets there, brought onto the next hole
  // and let go there.
  void PutIn(Node& screw) {
    Lift(screw);
    RunFrames(1);
    Node* held = FindNodeWhere([](Node& node) {
      const auto* controller = node.Get<MoveTool_Controller>();
      return node.name == "Screw" && controller && controller->isBegin;
    });
    ASSERT_TRUE(held) << "no screw taken up";
    Node* hole = OpenHole();
    ASSERT_TRUE(hole);
    Aim(*held, *hole);
    RunFrames(3);
    Release();
  }
};

// It was: once the last screw had dropped into its hole, the tray it came from stood empty for
// two seconds before the screwdriver's came up. Now the screwdriver lies in that tray from the
// moment the last screw is in, until it is handed in there.
TEST_F(BoneFixingTest, TheScrewdriverLiesInTheTrayFromTheMomentTheLastScrewIsIn) {
  PlateOn();
  for (int screw = 0; screw < 2; ++screw) {
    Node* next = ScrewInTray();
    ASSERT_TRUE(next) << screw;
    ASSERT_NO_FATAL_FAILURE(PutIn(*next));
    if (screw == 0) {
      EXPECT_FALSE(Named("WaitingScrewdriver").image().IsEnabled()) << "before its turn";
      RunSeconds(2);
    }
  }
  ASSERT_FALSE(OpenHole()) << "a screw did not go in";
  Node& tray = Named("Tray");
  Node& waiting = Named("WaitingScrewdriver");
  Node& driver = Named("Screwdriver");
  RunFrames(2);
  for (int frame = 0; frame < kFramesPerSecond * 4 && !driver.IsActive(); ++frame) {
    ASSERT_TRUE(waiting.image().IsEnabled()) << "the tray stands empty, frame " << frame;
    ASSERT_GT(tray.image().ShownAlpha(), 0.99f) << "the screwdriver without its tray, " << frame;
    RunFrames(1);
  }
  EXPECT_TRUE(driver.IsActive()) << "never handed in";
}

}  // namespace
}  // namespace foot::tool_dirt
