/*
 * Plays tweens on nodes for a counted number of frames and checks where the node is, how many
 * frames were needed and which callbacks were noted. A linear tween of 60 units in a second moves
 * 1 unit a frame, so positions can be read as frame counts. Tweens of one kind on one node
 * compete: a new one drops the running one without a completion callback, unless it is the same
 * again, in which case the new one is dropped. One still in its delay stays out of this until it
 * starts.
 */
#include "engine_test.h"

namespace {

using Tweens = EngineTest;
using Play = void (*)(Node&, Vec3, TweenOptions);
using Read = Vec3 (Node::*)() const;

TweenOptions Steady(float time, float delay = 0) {
  return {.time = time, .delay = delay, .ease = Ease::Linear, .local = true};
}

TEST(Eases, FollowTheStandardCurves) {
  const struct {
    Ease in;
    // InQuad at 0.3 is 0.3 * 0.3 = 0.09, its Out 1 - 0.7 * 0.7 = 0.51 and its InOut 2 * 0.09 =
    // 0.18.
    float inAt30, outAt30, inOutAt30;
  } families[] = {
      {Ease::InQuad, 0.09f, 0.51f, 0.18f},         {Ease::InCubic, 0.027f, 0.657f, 0.108f},
      {Ease::InQuart, 0.0081f, 0.7599f, 0.0648f},  {Ease::InQuint, 0.0024f, 0.8319f, 0.0389f},
      {Ease::InSine, 0.109f, 0.454f, 0.2061f},     {Ease::InExpo, 0.0078f, 0.875f, 0.0313f},
      {Ease::InCirc, 0.0461f, 0.7141f, 0.1f},      {Ease::InBounce, 0.0694f, 0.6806f, 0.045f},
      {Ease::InBack, -0.0802f, 0.9071f, -0.0788f}, {Ease::InElastic, -0.0039f, 0.875f, -0.0156f},
  };
  for (const auto& [in, inAt30, outAt30, inOutAt30] : families) {
    // Relies on the order In, Out, InOut within each family of the enum, so that adding 1 and 2
    // finds the other two.
    const int number = static_cast<int>(in);
    SCOPED_TRACE(number);
    EXPECT_NEAR(Eased(in, 0.3f), inAt30, 1e-4);
    EXPECT_NEAR(Eased(Ease{number + 1}, 0.3f), outAt30, 1e-4);
    EXPECT_NEAR(Eased(Ease{number + 2}, 0.3f), inOutAt30, 1e-4);
    EXPECT_NEAR(Eased(Ease{number + 2}, 0.7f), 1 - inOutAt30, 1e-4);
  }
  EXPECT_EQ(Eased(Ease::Linear, 0.3f), 0.3f);
  EXPECT_GT(Eased(Ease::Spring, 0.5f), 1);
  EXPECT_GT(Eased(Ease::Punch, 0.075f), 0.5f);
  EXPECT_LT(Eased(Ease::Punch, 0.225f), 0);
}

TEST_F(Tweens, EveryEaseLandsExactlyAndOnTime) {
  // Covers the eases numbered below Punch, which swings back to where it began and so lands on no
  // target.
  for (int ease = 0; ease < static_cast<int>(Ease::Punch); ++ease) {
    // Near 1e4 a float moves in steps of about 0.001, so start plus difference could miss 33.3;
    // the last frame has to set the target itself.
    Node& node = canvas->Child("it").At(-0.7f, 1e4f);
    MoveTo(node, {0.1f, 33.3f}, {.time = 0.3f, .ease = Ease{ease}, .local = true});
    EXPECT_EQ(FramesUntil([&] { return !IsTweening(node, TweenKind::Move); }), 18) << ease;
    EXPECT_EQ(node.LocalPosition(), Vec3(0.1f, 33.3f)) << ease;
  }
}

TEST_F(Tweens, TheDefaultIsOneSecondOfEaseOutExpoInWorldSpace) {
  // 128 canvas units make one world unit, so the node starts at world x 1. After 0.3 s OutExpo is
  // at 1 - 2^-3 = 0.875 of the 2 units to go. At world x 3 it is 2 units from its parent, 256 on
  // the canvas, which the scale of 2 halves to 128.
  Node& node = canvas->Child("parent").At(128, 0).Scaled(2).Child("it");
  MoveTo(node, {3, 0});
  RunFrames(18);
  EXPECT_THAT(node.Position(), IsAt(1 + 2 * 0.875f, 0));
  EXPECT_EQ(FramesUntil([&] { return !IsTweening(node, TweenKind::Move); }), 42);
  EXPECT_THAT(node.LocalPosition(), IsAt(128, 0));
}

TEST_F(Tweens, EachKindGoesItsWay) {
  // Every property starts at 10 on every axis.
  const struct {
    const char* name;
    Play play;
    Read read;
    float value, atOnce, halfway, end;
  } cases[] = {
      {"move to", MoveTo, &Node::LocalPosition, 30, 10, 20, 30},
      {"move from", MoveFrom, &Node::LocalPosition, 30, 30, 20, 10},
      {"scale to", ScaleTo, &Node::LocalScale, 0, 10, 5, 0},
      {"scale from", ScaleFrom, &Node::LocalScale, 0, 0, 5, 10},
      {"rotate to", RotateTo, &Node::LocalRotation, 90, 10, 50, 90},
      {"rotate from", RotateFrom, &Node::LocalRotation, 90, 90, 50, 10},
      {"the short way back", RotateTo, &Node::LocalRotation, 330, 10, 350, 330},
      {"the short way on", RotateTo, &Node::LocalRotation, -290, 10, -320, -290},
      {"half a turn on", RotateTo, &Node::LocalRotation, 190, 10, 100, 190},
      {"half a turn back", RotateTo, &Node::LocalRotation, -170, 10, -80, -170},
      {"a whole turn to the same pose", RotateTo, &Node::LocalRotation, 370, 10, 370, 370},
      {"a whole turn through the angles", RotateThrough, &Node::LocalRotation, 370, 10, 190, 370},
      {"rotate add", RotateAdd, &Node::LocalRotation, 600, 10, 310, 610},
      {"scale add", ScaleAdd, &Node::LocalScale, 2, 10, 11, 12},
  };
  for (const auto& [name, play, read, value, atOnce, halfway, end] : cases) {
    SCOPED_TRACE(name);
    Node& node = canvas->Child("it").At(Uniform(10));
    node.SetLocalRotation(Uniform(10));
    node.SetLocalScale(Uniform(10));
    play(node, Uniform(value), Steady(1));
    // No frame has run: the From tweens already show their value, the others still their start.
    EXPECT_EQ((node.*read)(), Uniform(atOnce));
    RunFrames(30);
    // RotateTo takes the shorter way and counts in the target's turn: 10 to 330 is read as 370 to
    // 330, with 350 half-way, and 10 to -290 as -350 to -290, with -320. RotateThrough goes
    // through the plain numbers, 10 to 370 by 190.
    EXPECT_NEAR((node.*read)().z, halfway, 0.01);
    RunFrames(30);
    EXPECT_EQ((node.*read)(), Uniform(end));
  }
}

TEST_F(Tweens, PunchesAndShakesSwingWithinTheirAmountAndComeHome) {
  const std::pair<Play, Read> cases[] = {
      {PunchPosition, &Node::LocalPosition}, {ShakePosition, &Node::LocalPosition},
      {PunchRotation, &Node::LocalRotation}, {ShakeRotation, &Node::LocalRotation},
      {PunchScale, &Node::LocalScale},       {ShakeScale, &Node::LocalScale}};
  for (const auto& [play, read] : cases) {
    Node& node = canvas->Child("it").At(5, 6).Turned(7);
    const Vec3 home = (node.*read)();
    play(node, {0, 0, 4}, Steady(0.5f));
    std::vector<float> swings;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      swings.push_back((node.*read)().z - home.z);
      EXPECT_THAT((node.*read)(), IsNear(home.xy()));
    }
    // Between 0.5 and 4: it has to swing visibly, but not beyond the amount. The next line asks
    // the same of the other side.
    EXPECT_THAT(std::ranges::max(swings), testing::FloatNear(2.25f, 1.75f));
    EXPECT_THAT(std::ranges::min(swings), testing::FloatNear(-2.25f, 1.75f));
    EXPECT_EQ((node.*read)(), home);
  }
}

TEST_F(Tweens, TheStartIsReadAtTheFirstUpdateAndASpeedDecidesTheTime) {
  Node& node = canvas->Child("it");
  MoveTo(node, {100, 0}, {.speed = 60, .ease = Ease::Linear, .local = true});
  // Moved before the first update, so 30 units remain: at 60 a second that is 30 frames, 1 unit
  // each.
  node.At(70, 0);
  RunFrames(1);
  EXPECT_THAT(node.LocalPosition(), IsAt(71, 0));
  EXPECT_EQ(FramesUntil([&] { return !IsTweening(node, TweenKind::Move); }), 29);
}

TEST_F(Tweens, ANewTweenDropsTheRunningOneOfItsKindWithNoCallback) {
  Node& node = canvas->Child("it");
  Node& other = canvas->Child("other");
  MoveTo(node, {9, 9}, {.onComplete = journal.Noting("dropped")});
  ScaleTo(node, Uniform(2), {.onComplete = journal.Noting("scale")});
  MoveTo(other, {9, 9}, {.onComplete = journal.Noting("other")});
  RunFrames(5);
  // Takes over from this node's move alone; its scale and the other node's move run to their end.
  MoveTo(node, {0, 50}, Steady(0.1f));
  RunSeconds(2);
  EXPECT_THAT(node.LocalPosition(), IsAt(0, 50));
  EXPECT_THAT(journal.Take(), ElementsAre("scale", "other"));
}

TEST_F(Tweens, TheSameTweenAgainIsDroppedAndADifferentOneReplacesTheRunningOne) {
  const TweenOptions first{.time = 1, .ease = Ease::Linear, .onComplete = journal.Noting("first")};
  // Copies the first tween with another callback and at most one more change, so each row tests a
  // single difference.
  const auto changed = [&](void (*change)(TweenOptions&)) {
    TweenOptions options = first;
    options.onComplete = journal.Noting("second");
    change(options);
    return options;
  };
  const struct {
    const char* name;
    Vec3 value;
    TweenOptions options;
    bool replaces;
  } cases[] = {
      {"the same, other callbacks", {60, 0, 0}, changed([](auto&) {}), false},
      {"another target", {61, 0, 0}, changed([](auto&) {}), true},
      {"another time", {60, 0, 0}, changed([](auto& o) { o.time = 2; }), true},
      {"a speed", {60, 0, 0}, changed([](auto& o) { o.speed = 60; }), true},
      {"a delay", {60, 0, 0}, changed([](auto& o) { o.delay = 0.2f; }), true},
      {"another ease", {60, 0, 0}, changed([](auto& o) { o.ease = Ease::InQuad; }), true},
      {"a loop", {60, 0, 0}, changed([](auto& o) { o.loop = Loop::PingPong; }), true},
      {"local space", {60, 0, 0}, changed([](auto& o) { o.local = true; }), true},
      {"the real clock", {60, 0, 0}, changed([](auto& o) { o.clock = Clock::Real; }), true},
  };
  for (const auto& [name, value, options, replaces] : cases) {
    SCOPED_TRACE(name);
    Node& node = canvas->Child("it");
    MoveTo(node, {60, 0, 0}, first);
    RunFrames(30);
    MoveTo(node, value, options);
    RunFrames(30);
    if (!replaces) {
      // Had the repeat started anew, the node would still be on its way after these 60 frames.
      EXPECT_THAT(node.Position(), IsAt(60, 0));
    }
    RunSeconds(3);
    // The looping row would otherwise run on into the next one.
    StopTweens(node);
    const Lines heard = journal.Take();
    EXPECT_EQ(std::ranges::count(heard, "first"), replaces ? 0 : 1);
    EXPECT_EQ(std::ranges::count(heard, "second") > 0, replaces);
  }
}

TEST_F(Tweens, AMoveByAnAmountStartedInEveryStepSinksOnceUntilAnotherReplacesIt) {
  Node& platform = canvas->Child("platform").At(0, 100);
  const float start = platform.Position().y;  // in world units, as the amounts are
  const auto sink = [&](float depth) { MoveAdd(platform, {0, depth, 0}, {.time = 120}); };
  for (int frame = 0; frame < 60; ++frame) {
    // Repeats the same amount, which is dropped while the first one runs. Were it measured from
    // the new place each frame, the platform would sink much faster.
    sink(-5);
    RunFrames(1);
  }
  EXPECT_NEAR(platform.Position().y, start - 5 * Eased(Ease::OutExpo, 1 / 120.f), 1e-4);
  const float before = platform.Position().y;
  sink(-25);
  RunSeconds(120);
  EXPECT_NEAR(platform.Position().y, before - 25, 1e-3);
}

TEST_F(Tweens, AMoveByAnAmountGoesAlongTheNodesOwnAxesWhenLocal) {
  for (const bool local : {false, true}) {
    Node& node = canvas->Child("turned").At(10, 10).Turned(90).Scaled(3);
    const Vec3 start = node.Position();
    MoveAdd(node, {2, 0, 0}, {.time = 0.1f, .local = local});
    RunSeconds(0.2f);
    // The turn of 90 sends the node's x axis to world y; its scale of 3 does not stretch the
    // amount.
    EXPECT_THAT(node.Position() - start, local ? IsAt(0, 2) : IsAt(2, 0));
  }
}

TEST_F(Tweens, OneInItsDelayNeitherDropsNorIsDropped) {
  Node& node = canvas->Child("it");
  // Waits 0.5 s, then takes over from the second at about 30 and brings the node back to 0 by
  // frame 60. The third is still in its delay of 3 s, so it survives that and ends at 3.1 s.
  MoveTo(node, {0, 0}, Steady(0.5f, 0.5f));
  MoveTo(node, {120, 0}, Steady(2));
  MoveTo(node, {0, 60}, Steady(0.1f, 3));
  RunFrames(29);
  EXPECT_THAT(node.LocalPosition(), IsAt(29, 0));
  RunFrames(31);
  EXPECT_THAT(node.LocalPosition(), IsAt(0, 0));
  RunSeconds(2.1f);
  EXPECT_THAT(node.LocalPosition(), IsAt(0, 60));
}

TEST_F(Tweens, TheyWaitWhileTheirNodeIsHiddenOrTheirClockStandsStill) {
  Node& hidden = canvas->Child("hidden").Hidden();
  Node& scaled = canvas->Child("scaled");
  Node& real = canvas->Child("real");
  MoveTo(hidden, {60, 0}, Steady(1));
  MoveTo(scaled, {60, 0}, Steady(1));
  MoveTo(real, {60, 0}, {.ease = Ease::Linear, .local = true, .clock = Clock::Real});
  RunFrames(10);
  hidden.SetActive(true);
  RunFrames(5);
  SetTimeScale(0);
  RunFrames(20);
  // A node moves 1 unit per frame it takes part in: 5 after being shown, 10 + 5 before time
  // stopped, and all 35 on the real clock.
  EXPECT_THAT(hidden.LocalPosition(), IsAt(5, 0));
  EXPECT_THAT(scaled.LocalPosition(), IsAt(15, 0));
  EXPECT_THAT(real.LocalPosition(), IsAt(35, 0));
}

TEST_F(Tweens, LoopsRestartOrTurnBackUntilStopped) {
  for (const auto& [loop, x] : {std::pair{Loop::Restart, 10.f}, {Loop::PingPong, 50.f}}) {
    Node& node = canvas->Child("it");
    TweenOptions options = Steady(1);
    options.loop = loop;
    options.onComplete = journal.Noting("round");
    MoveTo(node, {60, 0}, options);
    // After three rounds and 10 frames, Restart is 10 on its way out again, and PingPong, having
    // gone out, back and out, is 10 back from 60.
    RunFrames(3 * 60 + 10);
    StopTweens(node);
    RunSeconds(1);
    EXPECT_THAT(node.LocalPosition(), IsAt(x, 0));
    EXPECT_THAT(journal.Take(), testing::SizeIs(3));
  }
}

TEST_F(Tweens, CallbacksComeInOrderAndMayStartTheNextTween) {
  const Ref<Node> node = canvas->Child("it");
  const Action goOn = [&] {
    MoveTo(*node, {0, 0}, {.time = 0, .onComplete = journal.Noting("second")});
    // Its delay outlasts the node, which is destroyed after 0.5 s, so the start is not noted even
    // though the test runs for 2 s.
    MoveTo(*node, {1, 1}, {.delay = 1, .onStart = journal.Noting("after the node's end")});
    node->Destroy(0.5f);
  };
  MoveTo(*node, {1, 0},
         {.time = 0.03f,
          .onStart = journal.Noting("start"),
          .onUpdate = journal.Noting("update"),
          .onComplete = goOn});
  RunSeconds(2);
  // 0.03 s rounds up to two frames, hence two updates.
  EXPECT_THAT(journal.Take(), ElementsAre("start", "update", "update", "second"));
}

}  // namespace
