// The x-ray that opens the bone levels' close-up, on the broken leg.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class XRayTest : public ClinicTest {
 protected:
  // The bone crack: the first leg has one bruise, for the ice bag, and the broken one comes next.
  void Enter() { ClinicTest::Enter("2-FingerBreakGameplay"); }

  // The ice bag laid on the bruise and held there.
  void IceTheBruise() {
    Grab("IceBag");
    CarryTo("IceBag", "Bruise");
    RunFrames(3);
  }

  // Whether any picture of the x-ray is seen.
  static bool XRaySeen() {
    for (const char* name : {"XRay", "XRayWaiting"}) {
      Node* each = FindNode(name);
      if (each && each->IsActive() && each->image().IsEnabled() &&
          each->image().ShownAlpha() > 0.01f) {
        return true;
      }
    }
    return false;
  }

  // Waits for the broken leg, and for its x-ray to lie pulsing in the tray.
  void AwaitTheBrokenLeg() {
    for (int frame = 0; frame < kFramesPerSecond * 8 && !Named("XRay").IsActive(); ++frame) {
      RunFrames(1);
    }
    RunSeconds(0.6f);
  }
};

// Mended, the first leg's tray goes with its ice bag, and the x-ray is not seen in it: it comes in
// the tray that comes with the broken leg.
TEST_F(XRayTest, TheXRayIsOfferedOnlyWithTheBrokenLeg) {
  Enter();
  IceTheBruise();
  Node& mended = Named("LeftLeg");
  int frames = 0;
  for (; frames < kFramesPerSecond * 8 && !Named("RightLeg").IsActive(); ++frames) {
    RunFrames(1);
    ASSERT_FALSE(mended.IsActive() && XRaySeen())
        << "the x-ray beside the mended leg, frame " << frames;
  }
  ASSERT_TRUE(Named("RightLeg").IsActive()) << "the legs never changed";
  AwaitTheBrokenLeg();
  EXPECT_TRUE(XRaySeen());
  EXPECT_GT(Named("Tray").image().ShownAlpha(), 0.99f);
}

// Laid on the shin above the break, the hoop still sets out below it, sweeps up past the break
// until its screen is just clear of the shorts' hem, and the x-ray covers the leg from the toes up
// to the hem; the board opens after the whole sweep, three seconds a point and one more, and the
// dim's half second.
TEST_F(XRayTest, TheHoopSweepsTheShinPastTheBreakToTheHemBeforeTheBoardOpens) {
  Enter();
  IceTheBruise();
  AwaitTheBrokenLeg();
  Release();
  Grab("XRay");
  CarryTo("XRay", "LegArea");
  MovePointer(PointerPosition() + Vec2{0, 90});
  RunFrames(1);
  Node& hoop = Named("Scanner");
  ASSERT_TRUE(hoop.IsActive()) << "the x-ray did not start";
  // The break, the hoop's last point, and the shorts' hem, above which the top of the hoop's
  // screen, this high over the hoop's middle, never goes.
  constexpr float kBreak = 40, kTop = 110, kHem = 228, kScreen = 118;
  EXPECT_LT(hoop.LocalPosition().y, kBreak - 100) << "set out above the break";
  Node& panel = Named("BoneBreakPanel");
  float highest = hoop.LocalPosition().y, shownFrom = 0, shownTo = 0;
  int frames = 0;
  for (; frames < kFramesPerSecond * 10 && !panel.IsActive(); ++frames) {
    RunFrames(1);
    if (hoop.IsActive()) highest = std::max(highest, hoop.LocalPosition().y);
    ASSERT_LE(hoop.LocalPosition().y + kScreen, kHem) << "the screen over the hem";
    if (Node* trail = FindNode("XRayTrail")) {
      shownFrom = trail->Require<RectMask>().area.min.y;
      shownTo = trail->Require<RectMask>().area.max.y;
    }
  }
  EXPECT_LE(shownFrom, -400) << "the toes never turned to x-ray before the board";
  EXPECT_GE(highest, kTop - 1);
  EXPECT_GE(shownTo, kHem + 15) << "the upper shin never turned to x-ray before the board";
  EXPECT_NEAR(frames / float(kFramesPerSecond), 2 * 3 + 1 + 0.5f, 0.1f);
}

}  // namespace
}  // namespace foot::tool_dirt
