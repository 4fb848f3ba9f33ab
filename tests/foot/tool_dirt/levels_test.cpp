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
  RunSeconds(1.2f);
  EXPECT_TRUE(manager.rightLegTools->IsActive());
  EXPECT_FALSE(manager.leftLeg->IsActive());
  EXPECT_NEAR(manager.rightLeg->LocalPosition().x, 0, 0.01f);
  manager.LevelComplete(true);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(Prefs::GetInt("Surgery12"), 1);
  EXPECT_EQ(services::CountLevelProgress("LevelProgression", "Completed", 5), 1);
}

// At every frame of a swap one leg is seen, never both and never none, whole, never squashed, and
// opaque, never beyond where a leg waits out of sight and never under the portrait, which crosses
// to the other corner on its way rather than in one jump.
TEST_F(LegsTest, TheSwapShowsOneWholeOpaqueLegAtATimeAndThePortraitCrossesClearOfIt) {
  // Half the width of the leg with its pillow, its top above its middle, and the portrait's frame's
  // half width and half height, as the room draws them.
  constexpr float kLegHalf = 155;
  constexpr float kLegTop = 430;
  constexpr float kPortraitHalf = 97;
  constexpr float kPortraitHalfHeight = 110;
  auto& manager = AddManager(7);
  Node& portrait = canvas().Child("Patient").At(-254, 266);
  portrait.Add<SlideCharacter>();
  Start();
  manager.Move();
  const auto seen = [](const Node& leg) {
    return leg.IsActive() && std::abs(leg.LocalScale().x) > 0.001f;
  };
  bool leftSeenAfterRight = false;
  bool rightSeen = false;
  bool crossedTheMiddle = false;
  float portraitWas = portrait.LocalPosition().x;
  for (int frame = 0; manager.moving; ++frame) {
    ASSERT_LT(frame, 200) << "the swap never ends";
    EXPECT_NE(seen(*manager.leftLeg), seen(*manager.rightLeg)) << "frame " << frame;
    const float portraitAt = portrait.LocalPosition().x;
    EXPECT_LT(std::abs(portraitAt - portraitWas), 60) << "the portrait jumped, frame " << frame;
    crossedTheMiddle = crossedTheMiddle || std::abs(portraitAt) < 60;
    portraitWas = portraitAt;
    for (const Node* leg : {&*manager.leftLeg, &*manager.rightLeg}) {
      if (!seen(*leg)) continue;
      const auto* look = leg->Get<CanvasGroup>();
      EXPECT_TRUE(!look || look->alpha >= 1) << "a see-through leg, frame " << frame;
      const float x = leg->LocalPosition().x;
      const Vec3 scale = leg->LocalScale();
      EXPECT_NEAR(scale.x, scale.y, 0.001f) << "a squashed leg, frame " << frame;
      EXPECT_GE(scale.x, 0.5f) << "a leg too small to be one, frame " << frame;
      const float half = kLegHalf * std::abs(scale.x);
      const float top = leg->LocalPosition().y + kLegTop * scale.y;
      const float portraitBottom = portrait.LocalPosition().y - kPortraitHalfHeight;
      EXPECT_LE(std::abs(x), ManagerLegsSwipe::kLegShift + 0.01f) << "frame " << frame;
      EXPECT_TRUE(std::abs(x - portraitAt) > half + kPortraitHalf - 0.5f || top < portraitBottom)
          << "the leg under the portrait, frame " << frame << " x " << x << " half " << half
          << " top " << top << " portrait " << portraitAt;
    }
    rightSeen = rightSeen || seen(*manager.rightLeg);
    leftSeenAfterRight = leftSeenAfterRight || (rightSeen && seen(*manager.leftLeg));
    RunFrames(1);
  }
  EXPECT_FALSE(leftSeenAfterRight);
  EXPECT_TRUE(crossedTheMiddle) << "the portrait jumped across";
  EXPECT_FALSE(manager.leftLeg->IsActive());
  EXPECT_TRUE(seen(*manager.rightLeg));
  EXPECT_NEAR(manager.rightLeg->LocalScale().x, 1, 0.001f);
  EXPECT_NEAR(manager.rightLeg->LocalPosition().x, 0, 0.01f);
  EXPECT_NEAR(portrait.LocalPosition().x, 254, 0.5f) << "the portrait is in the other corner";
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
