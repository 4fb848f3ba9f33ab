#include "foot/tool_dirt/creatures.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/treatment_tools.h"
#include "services/analytics.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class LegsTest : public ToolTest {
 protected:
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
  manager.LevelComplete(true);
  EXPECT_EQ(popups, 0) << "during the swap";
  RunSeconds(0.9f);
  EXPECT_TRUE(manager.rightLegTools->IsActive());
  EXPECT_FALSE(manager.leftLeg->IsActive());
  EXPECT_NEAR(manager.rightLeg->LocalPosition().x, 0, 0.01f);
  manager.LevelComplete(true);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(Prefs::GetInt("Surgery12"), 1);
  EXPECT_EQ(services::CountLevelProgress("LevelProgression", "Completed", 5), 1);
}

// At every frame of a swap a whole leg lies across the bed's middle, never a see-through one: the
// coming leg slides in over the going one before that one leaves.
TEST_F(LegsTest, TheSwapNeverLeavesTheBedEmpty) {
  auto& manager = AddManager(7);
  Start();
  manager.Move();
  // A leg is drawn about 240 units wide.
  constexpr float kHalfLeg = 120;
  const auto across = [](const Node& leg) {
    const auto* look = leg.Get<CanvasGroup>();
    return leg.IsActive() && (!look || look->alpha == 1) &&
           std::abs(leg.LocalPosition().x) < kHalfLeg;
  };
  for (int frame = 0; manager.moving; ++frame) {
    ASSERT_LT(frame, 100) << "the swap never ends";
    EXPECT_TRUE(across(*manager.leftLeg) || across(*manager.rightLeg)) << "frame " << frame;
    if (manager.leftLeg->IsActive() && manager.rightLeg->IsActive()) {
      EXPECT_GT(manager.rightLeg->SiblingIndex(), manager.leftLeg->SiblingIndex())
          << "the coming leg is drawn over the going one, frame " << frame;
    }
    RunFrames(1);
  }
  EXPECT_FALSE(manager.leftLeg->IsActive());
  EXPECT_TRUE(across(*manager.rightLeg));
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
    RunSeconds(1.05f);
    EXPECT_NEAR(dirt.ChildAt(0).LocalScale().x, germs ? 1 : 0.5f, 0.01f) << germs;
    RunSeconds(1);
    EXPECT_EQ(dirt.ChildAt(0).IsActive(), germs) << germs;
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
  FinishParticleController::_finishParticle = {};
  FinishParticleController& made = FinishParticleController::FinishParticle();
  EXPECT_EQ(&FinishParticleController::FinishParticle(), &made);
  made.PlayAt(canvas());
  EXPECT_EQ(FindAll<FinishParticleController>().size(), 1u);
}

}  // namespace
}  // namespace foot::tool_dirt
