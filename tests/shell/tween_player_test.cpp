/*
 * Runs a TweenPlayer on a node that starts at x 10 and checks where the node stands during a
 * tween, after it and after a reverse. Add builds the node on a fresh canvas, and Pose folds its
 * position, turn and scale into one number that a single table can compare. The second test covers
 * the delay, the replay on enabling and the callback.
 */
#include "shell/tween_player.h"

#include "shell_test.h"

namespace shell {
namespace {

class TweenPlayerTest : public GameTest {
 protected:
  TweenPlayer& Add(const TweenRecipe& recipe) {
    Ref<TweenPlayer> player;
    BuildCanvas(
        [&](Node& canvas) { player = canvas.Child("Thing").At(10, 0).Add<TweenPlayer>(recipe); });
    return *player;
  }
  // One number that follows a move, a turn or a scaling.
  static float Pose(const Node& node) {
    return node.LocalPosition().x + node.LocalRotation().z + node.LocalScale().x;
  }
};

TEST_F(TweenPlayerTest, EachKindPlaysForwardAndBack) {
  // Pose at rest is x 10 + turn 0 + scale 1 = 11. MoveTo 50 therefore ends at 50 + 0 + 1 = 51, and
  // RotateTo 90 at 10 + 90 + 1 = 101. The two Add kinds stay at 51 after the reverse.
  constexpr float kStart = 11;
  const struct {
    TweenType type;
    Vec3 value;
    float forward, back;
  } cases[] = {
      {TweenType::MoveTo, {50, 0}, 51, kStart},
      {TweenType::MoveFrom, {50, 0}, kStart, kStart},
      {TweenType::RotateTo, {0, 0, 90}, 101, kStart},
      {TweenType::RotateFrom, {0, 0, 90}, kStart, kStart},
      {TweenType::ScaleTo, Uniform(3), 13, kStart},
      {TweenType::ScaleFrom, Uniform(3), kStart, kStart},
      {TweenType::ShakePosition, {20, 0}, kStart, kStart},
      {TweenType::PunchScale, Uniform(1), kStart, kStart},
      {TweenType::RotateAdd, {0, 0, 40}, 51, 51},
      {TweenType::MoveAdd, {0.3125f, 0}, 51, 51},  // in world units: 40 on the canvas
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenPlayer& player = Add({.tweenType = c.type, .tweenValue = c.value, .duration = 0.5f});
    RunSeconds(0.2f);
    EXPECT_NE(Pose(player.node()), kStart);
    RunSeconds(0.4f);
    EXPECT_NEAR(Pose(player.node()), c.forward, 1e-3);
    player.PlayTweenReverse();
    RunSeconds(0.6f);
    EXPECT_NEAR(Pose(player.node()), c.back, 1e-3);
  }
}

TEST_F(TweenPlayerTest, EveryEnablingReplaysFromTheStartAndCallsBack) {
  // From 10 to 110 at 200 a second takes 0.5 s, after a delay of 0.5 s, so a round ends at 1.0 s;
  // the checks at 0.4 s and 1.1 s fall on either side.
  TweenPlayer& player = Add({.callType = CallType::WhenEnabled,
                             .callDelayTime = 0.5f,
                             .playFromInitialValues = true,
                             .tweenValue = {110, 0},
                             .durationType = DurationType::speed,
                             .duration = 200,
                             .callbackTrigger = CallbackTrigger::oncomplete});
  int calls = 0;
  player.eventCallbacks.Add([&] { ++calls; });
  for (const int round : {1, 2}) {
    RunSeconds(0.4f);
    EXPECT_EQ(player.node().LocalPosition().x, 10);
    RunSeconds(0.7f);
    EXPECT_EQ(player.node().LocalPosition().x, 110);
    EXPECT_EQ(calls, round);
    player.SetEnabled(false);
    player.SetEnabled(true);
  }
}

}  // namespace
}  // namespace shell
