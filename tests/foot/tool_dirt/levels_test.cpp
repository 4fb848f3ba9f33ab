/*
 * Drives the change from the left leg to the right, the laser and two small helpers frame by frame
 * on a bare canvas instead of a loaded level. Objects are built and configured first, then Start()
 * sets them running, and simulated time is advanced between checks. The swap tests poll the
 * manager's moving flag and swapShare, while level completion is observed through a popup counter,
 * a stored preference and the analytics count.
 */
#include "foot/tool_dirt/creatures.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/treatment_tools.h"
#include "services/analytics.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class LegsTest : public ToolTest {
 protected:
  // The right leg and its tools start hidden, with that leg waiting one kLegShift to the left, so
  // a swap must both show it and bring it to x = 0. The listener captures the fixture, so popups
  // counts every opening within one test.
  ManagerLegsSwipe& AddManager(int level) {
    auto& manager = canvas().Child("Legs").Add<ManagerLegsSwipe>();
    manager.level = level;
    manager.leftLeg = canvas().Child("LeftLeg");
    manager.rightLeg = canvas().Child("RightLeg").At(-ManagerLegsSwipe::kLegShift, 0).Hidden();
    manager.leftLegTools = canvas().Child("LeftTools");
    manager.rightLegTools = canvas().Child("RightTools").Hidden();
    manager.openPopup.Add([this] { ++popups; });
    return manager;
  }
  int popups = 0;
};

TEST_F(LegsTest, TheSwapIgnoresACompletionAndTheCompletionStoresTheMarkAndLogsFive) {
  auto& manager = AddManager(12);
  Start();
  manager.Move();
  RunFrames(5);
  // Five frames in, the swap is still running, so this call must leave popups at 0; the same call
  // after the swap brings it to 1.
  manager.LevelComplete(true);
  EXPECT_EQ(popups, 0) << "during the swap";
  RunSeconds(1.2f);
  EXPECT_TRUE(manager.rightLegTools->IsActive());
  EXPECT_FALSE(manager.leftLeg->IsActive());
  EXPECT_NEAR(manager.rightLeg->LocalPosition().x, 0, 0.01f);
  manager.LevelComplete(true);
  EXPECT_EQ(popups, 1);
  // The key ends in the manager's level, 12, whereas the logged progress carries 5.
  EXPECT_EQ(Prefs::GetInt("Surgery12"), 1);
  EXPECT_EQ(services::CountLevelProgress("LevelProgression", "Completed", 5), 1);
}

// At every frame of a swap one leg is seen, never both and never none, whole, never squashed, and
// opaque, and never beyond where a leg waits out of sight. (Her frame's way is the patient's.)
TEST_F(LegsTest, TheSwapShowsOneWholeOpaqueLegAtATime) {
  auto& manager = AddManager(7);
  Node& portrait = canvas().Child("Patient").At(-262, 266);
  portrait.Add<SlideCharacter>();
  Start();
  manager.Move();
  // An active leg scaled to almost nothing counts as unseen, so legs may change places by
  // shrinking without being switched off.
  const auto seen = [](const Node& leg) {
    return leg.IsActive() && std::abs(leg.LocalScale().x) > 0.001f;
  };
  bool leftSeenAfterRight = false;
  bool rightSeen = false;
  float share = 0;
  for (int frame = 0; manager.moving; ++frame) {
    ASSERT_LT(frame, 200) << "the swap never ends";
    EXPECT_NE(seen(*manager.leftLeg), seen(*manager.rightLeg)) << "frame " << frame;
    EXPECT_GE(manager.swapShare, share) << "the change went back, frame " << frame;
    share = manager.swapShare;
    for (const Node* leg : {&*manager.leftLeg, &*manager.rightLeg}) {
      if (!seen(*leg)) continue;
      // A leg without a CanvasGroup has nothing to fade it and passes as opaque.
      const auto* look = leg->Get<CanvasGroup>();
      EXPECT_TRUE(!look || look->alpha >= 1) << "a see-through leg, frame " << frame;
      const Vec3 scale = leg->LocalScale();
      EXPECT_NEAR(scale.x, scale.y, 0.001f) << "a squashed leg, frame " << frame;
      EXPECT_GE(scale.x, 0.5f) << "a leg too small to be one, frame " << frame;
      EXPECT_LE(std::abs(leg->LocalPosition().x), ManagerLegsSwipe::kLegShift + 0.01f)
          << "frame " << frame;
    }
    rightSeen = rightSeen || seen(*manager.rightLeg);
    // rightSeen is updated first, so a frame showing both legs also sets this flag, which then
    // stays set.
    leftSeenAfterRight = leftSeenAfterRight || (rightSeen && seen(*manager.leftLeg));
    RunFrames(1);
  }
  EXPECT_FALSE(leftSeenAfterRight);
  EXPECT_FALSE(manager.leftLeg->IsActive());
  EXPECT_TRUE(seen(*manager.rightLeg));
  EXPECT_NEAR(manager.rightLeg->LocalScale().x, 1, 0.001f);
  EXPECT_NEAR(manager.rightLeg->LocalPosition().x, 0, 0.01f);
  EXPECT_NEAR(manager.swapShare, 1, 0.001f);
  RunSeconds(0.1f);
  EXPECT_NEAR(portrait.LocalPosition().x, 262, 0.5f) << "the patient is on the other side";
}

TEST_F(LegsTest, TheLaserBurnsForTenBlinksAndOnAGermShrinksNothing) {
  for (const bool germs : {false, true}) {
    auto& laser = AddTool<LaserToolScript>(2);
    laser.isRemovingGerms = germs;
    Node& dirt = AddDirt({0, 0});
    if (germs) dirt.Add<GermsKillController>();
    Start();
    Pick();
    MovePointer(PixelOf(dirt));
    // Just past halfway through the burn an ordinary dirt is at scale 0.5, and a second later its
    // picture is off; a germ's stays at 1 and on.
    RunSeconds(1.05f);
    EXPECT_NEAR(dirt.ChildAt(0).LocalScale().x, germs ? 1 : 0.5f, 0.01f) << germs;
    RunSeconds(1);
    EXPECT_EQ(dirt.ChildAt(0).IsActive(), germs) << germs;
    // The finger is still down here, so the return comes from the laser finishing, not from being
    // let go.
    EXPECT_TRUE(controller().isMovingBack) << germs;
    Release();
    canvas().DestroyAtOnce();
    RunFrames(1);
    ResetCanvas();
  }
}

TEST_F(LegsTest, AnEmptyGermPathEndsAndAFinishParticleIsMadeOnceWhenTheSceneHasNone) {
  canvas().Child("Germ").Add<GermsAnimationScript_Dorvanek>();
  RunSeconds(1);
  // Emptying the static reference forces the next call to make a particle; the call after it must
  // return that same one.
  FinishParticleController::_finishParticle = {};
  FinishParticleController& made = FinishParticleController::FinishParticle();
  EXPECT_EQ(&FinishParticleController::FinishParticle(), &made);
  made.PlayAt(canvas());
  EXPECT_EQ(FindAll<FinishParticleController>().size(), 1u);
}

}  // namespace
}  // namespace foot::tool_dirt
