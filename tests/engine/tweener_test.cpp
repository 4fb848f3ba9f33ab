/*
 * Plays tweeners and animations frame by frame, then checks the property they write and what
 * onFinished leaves in the journal. The expected numbers rest on 60 frames a second and a default
 * length of one second. Frames add up from check to check within a test, so the order of the
 * checks is part of the arithmetic.
 */
#include "engine_test.h"

namespace {

class Tweeners : public EngineTest {
 protected:
  // One unit a frame, from 0 to 60.
  PositionTweener& AddSlide(const TweenerOptions& options = {}) {
    // Starts at -1, outside the tween's range, so a tween that never ran is told apart from one
    // standing at 0.
    auto& slide = canvas->Child("it").At(-1, 0).Add<PositionTweener>(Vec3(), Vec3(60, 0), options);
    slide.onFinished.Add(journal.Noting("finished"));
    Settle();
    return slide;
  }

  float XAfter(Tweener& slide, int frames) {
    RunFrames(frames);
    return std::round(slide.node().LocalPosition().x * 100) / 100;
  }
};

TEST_F(Tweeners, EachKindDrivesItsProperty) {
  Node& node = canvas->Sprite("it", "square");
  node.Add<ScaleTweener>(Uniform(1), Uniform(3));
  node.Add<RotationTweener>(Vec3(), Vec3(0, 0, -360));
  node.Add<AlphaTweener>(1.f, 0.f);
  Node& group = canvas->Sprite("group", "square");
  group.Add<CanvasGroup>();
  group.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.ease = Ease::InQuad});
  // 45 of 60 frames is 0.75 of the way: scale 1 + 0.75 * 2 = 2.5, and InQuad gives 0.75 * 0.75 =
  // 0.5625.
  RunFrames(45);
  EXPECT_THAT(node.LocalScale(), IsAt(2.5f, 2.5f));
  EXPECT_NEAR(node.LocalRotation().z, -270, 0.01);
  EXPECT_NEAR(node.image().color.a, 0.25, 1e-4);
  EXPECT_NEAR(group.Require<CanvasGroup>().alpha, 0.5625, 1e-4);
  EXPECT_EQ(group.image().color.a, 1);
}

TEST_F(Tweeners, OnlyOneThatPlaysOnceFinishes) {
  // The delay costs 30 frames, so frame 70 shows 40. Restart wraps 70 to 10, while PingPong is
  // then 10 back from the end, at 50.
  const struct {
    TweenerOptions options;
    float at70, at130;
    std::size_t finishes;
  } cases[] = {{{.loop = Loop::Once}, 60, 60, 1},
               {{.delay = 0.5f}, 40, 60, 1},
               {{.time = 0}, 60, 60, 1},
               {{.loop = Loop::Restart}, 10, 10, 0},
               {{.loop = Loop::PingPong}, 50, 10, 0},
               {{.enabled = false}, -1, -1, 0}};
  for (const auto& [options, at70, at130, finishes] : cases) {
    Tweener& slide = AddSlide(options);
    EXPECT_EQ(XAfter(slide, 70), at70);
    EXPECT_EQ(XAfter(slide, 60), at130);
    EXPECT_EQ(journal.Take().size(), finishes);
  }
}

TEST_F(Tweeners, TheyPauseWhileDisabledAndReverseFromWhereTheyAre) {
  Tweener& slide = AddSlide();
  EXPECT_EQ(XAfter(slide, 20), 20);
  slide.SetEnabled(false);
  EXPECT_EQ(XAfter(slide, 20), 20);
  slide.SetEnabled(true);
  EXPECT_EQ(XAfter(slide, 10), 30);
  slide.PlayReverse();
  EXPECT_EQ(XAfter(slide, 29), 1);
  EXPECT_THAT(journal.Take(), IsEmpty());
  EXPECT_EQ(XAfter(slide, 1), 0);
  EXPECT_THAT(journal.Take(), ElementsAre("finished"));
}

TEST_F(Tweeners, AFinishedOneGoesBackWhenReversedAndStartsOverWhenEnabled) {
  Tweener& slide = AddSlide();
  RunSeconds(2);
  slide.PlayReverse();
  EXPECT_EQ(XAfter(slide, 10), 50);
  slide.PlayForward();
  EXPECT_EQ(XAfter(slide, 20), 60);
  EXPECT_FALSE(slide.IsEnabled());
  // Finishing switched the tween off; enabling it now starts from 0, where one paused midway would
  // carry on.
  slide.SetEnabled(true);
  EXPECT_EQ(XAfter(slide, 10), 10);
}

TEST_F(Tweeners, OneAddedByARoutineArrivesWithinAWaitOfItsOwnLength) {
  Probe& probe = AddProbe();
  Ref<Tweener> hop;
  probe.StartRoutine(&Probe::After, NextFrame(), [&] {
    hop = probe.node().Add<PositionTweener>(Vec3(), Vec3(0, 12), TweenerOptions{.time = 0.05f});
    // Tween and wait both last three frames, so the end position must be written before this
    // destroys the tween.
    probe.StartRoutine(&Probe::After, Seconds(0.05f), [&] { hop->Destroy(); });
  });
  RunFrames(4);
  EXPECT_FALSE(hop);
  EXPECT_EQ(probe.node().LocalPosition(), Vec3(0, 12));
}

TEST_F(Tweeners, AFrameAnimationShowsEachPictureForItsTime) {
  const std::pair<Loop, std::string> cases[] = {{Loop::Once, "sssffffffff"},
                                                {Loop::Restart, "sssfffsssff"}};
  for (const auto& [loop, expected] : cases) {
    Node& node = canvas->Sprite("it", "flag");
    // Three frames a picture. The sprite begins as the flag, so a leading "s" proves the first
    // picture is put up at once.
    node.Add<FrameAnimation>(std::vector<Picture>{"square", "flag"}, 0.05f, loop);
    Settle();
    std::string initials;
    for (; initials.size() < expected.size(); RunFrames(1)) {
      initials += node.image().picture.Name().front();
    }
    EXPECT_EQ(initials, expected);
  }
}

TEST_F(Tweeners, AKeyframeAnimationPassesThroughItsKeysAndLeavesOtherPropertiesAlone) {
  Node& node = canvas->Child("it").At(3, 4);
  const Keyframes keys{.degrees = {{0, 0}, {0.5f, 30, Ease::Linear}, {1, -10, Ease::InQuad}}};
  node.Add<KeyframeAnimation>(keys, Loop::Once).onFinished.Add(journal.Noting("finished"));
  // A key's ease shapes the stretch leading up to it: at 0.75 seconds InQuad has covered a quarter
  // of the way from 30 to -10, which is 20.
  for (const float degrees : {15.f, 30.f, 20.f, -10.f, -10.f}) {
    RunFrames(15);
    EXPECT_NEAR(node.LocalRotation().z, degrees, 0.01);
  }
  EXPECT_THAT(node.LocalPosition(), IsAt(3, 4));
  EXPECT_THAT(journal.Take(), ElementsAre("finished"));
}

}  // namespace
