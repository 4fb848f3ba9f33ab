/*
 * Plays clips on small node trees and reads back the poses, the event calls and the clip that is
 * current. Hopper is the component the events call, and two of its methods write to the shared
 * journal, so a test can check both which calls came and in which order. Time advances in frames
 * of one sixtieth of a second, which lets the tests place a check on the exact frame where a key,
 * an event or a clip's end falls.
 */
#include "engine/tween/animator.h"

#include "engine_test.h"

namespace {

class Hopper : public Component {
 public:
  explicit Hopper(Journal& journal) : journal_(journal) {}
  // Notes whether the component was enabled, so a test can prove that events reach a disabled one
  // too.
  void Land() { journal_.Note(IsEnabled() ? "land" : "land while disabled"); }
  void Lift() { journal_.Note("lift"); }
  // Switches clips from inside an event of the clip that is still playing.
  void Die() { node().Require<Animator>().Play("Idle"); }

 private:
  Journal& journal_;
};

// Moves x evenly from 0 to 60 over the length, so with a length of 1 s x equals the number of
// frames played.
AnimationClip Slide(std::string name, float length, std::vector<ClipEvent> events = {}) {
  return {.name = std::move(name),
          .length = length,
          .tracks = {{.position = {{0, {0, 0}}, {length, {60, 0}, Ease::Linear}}}},
          .events = std::move(events)};
}

class Animators : public EngineTest {
 protected:
  // A hopper whose model has an arm that shows a picture.
  Node& AddHopper() {
    Node& hopper = canvas->Child("hopper");
    hopper.Child("Model").Sprite("Arm", "square");
    hopper.Add<Hopper>(journal);
    return hopper;
  }
};

TEST_F(Animators, AClipPosesItsNodeAndChildrenAtItsOwnSpeed) {
  const ClipTrack arm{
      .path = "Model/Arm",
      .rotation = {{0, {0, 0, 0}}, {1, {0, 0, 90}, Ease::Linear}},
      .scale = {{0, Uniform(1)}, {1, Uniform(3), Ease::Linear}},
      .colour = {{0, Color::Hex(0xffffff)}, {1, Color::Hex(0x000000, 0), Ease::Linear}},
      .active = {{0, true}, {0.75f, false}}};
  const ClipTrack model{.path = "Model", .position = {{0, {0, 0}}, {1, {0, 40}, Ease::Linear}}};
  // The model has no Leg, so this track must be passed over without disturbing the other two.
  const ClipTrack nowhere{.path = "Model/Leg", .position = {{0, {9, 9}}}};
  // Expected values are for the clip time speed × seconds, capped at 1: speed 2 for 0.25 s gives
  // 0.5, so y is 40 × 0.5 = 20 and the scale 1 + 2 × 0.5 = 2. At 0.8 the arm is hidden, since its
  // key at 0.75 has passed.
  const struct {
    float speed, seconds;
    float y, degrees, scale, alpha;
    bool armShows;
  } cases[] = {
      {1, 0.5f, 20, 45, 2, 0.5f, true}, {1, 0.8f, 32, 72, 2.6f, 0.2f, false},
      {1, 3, 40, 90, 3, 0, false},      {2, 0.25f, 20, 45, 2, 0.5f, true},
      {0.5f, 1, 20, 45, 2, 0.5f, true},
  };
  for (const auto& [speed, seconds, y, degrees, scale, alpha, armShows] : cases) {
    SCOPED_TRACE(fmt::format("speed {}, {} s", speed, seconds));
    Node& hopper = AddHopper();
    Node& armNode = *hopper.Descendant("Arm");
    AnimationClip clip{.name = "Wave", .speed = speed, .tracks = {arm, model, nowhere}};
    hopper.Add<Animator>(std::vector{clip});
    RunSeconds(seconds);
    EXPECT_THAT(hopper.Descendant("Model")->LocalPosition(), IsAt(0, y));
    EXPECT_NEAR(armNode.LocalRotation().z, degrees, 0.01);
    EXPECT_NEAR(armNode.LocalScale().x, scale, 0.01);
    EXPECT_NEAR(armNode.image().color.a, alpha, 0.01);
    // White fades to black as alpha goes from 1 to 0, so red and alpha share one number.
    EXPECT_NEAR(armNode.image().color.r, alpha, 0.01);
    EXPECT_EQ(armNode.IsActive(), armShows);
    hopper.Destroy();
  }
}

TEST_F(Animators, EventsCallTheNodesComponentEvenDisabledAndEveryRoundOfALoop) {
  Node& hopper = AddHopper();
  hopper.Require<Hopper>().SetEnabled(false);
  AnimationClip jump = Slide(
      "Jump", 0.5f, {ClipEvent::Calls(0, &Hopper::Lift), ClipEvent::Calls(0.5f, &Hopper::Land)});
  jump.loops = true;
  hopper.Add<Animator>(std::vector{jump});
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("lift"));
  // One second covers two rounds of 0.5 s, and at each turn the event at the clip's end comes
  // before the one at the start of the next.
  RunSeconds(1);
  EXPECT_THAT(journal.Take(),
              ElementsAre("land while disabled", "lift", "land while disabled", "lift"));
}

TEST_F(Animators, AnEventNamingNothingIsOneDebugLineAndTheClipPlaysOn) {
  Node& plain = canvas->Child("plain");
  plain.Add<Animator>(std::vector{Slide("Jump", 0.5f,
                                        {ClipEvent{}, ClipEvent::Calls(0.2f, &Hopper::Land),
                                         ClipEvent::Calls<Hopper>(0.3f, nullptr)})});
  const Lines lines = DebugLinesOf([&] { RunSeconds(1); });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("at 0.00 s calls nothing on \"plain\""),
                                 HasSubstr("at 0.20 s calls nothing"),
                                 HasSubstr("at 0.30 s calls nothing")));
  EXPECT_THAT(plain.LocalPosition(), IsAt(60, 0));
}

TEST_F(Animators, BoolsTriggersAndEndsChangeTheClipAndAnEventMayPlayAnother) {
  Node& hopper = AddHopper();
  AnimationClip idle = Slide("Idle", 1);
  idle.loops = true;
  auto& animator =
      hopper.Add<Animator>(std::vector{idle, Slide("Run", 1), Slide("Jump", 0.5f),
                                       Slide("Die", 0.5f, {ClipEvent::Calls(0.5f, &Hopper::Die)})},
                           std::vector<ClipChange>{{"Idle", "Run", "Play"},
                                                   {"Run", "Idle", "Play", false},
                                                   {"Jump", "Idle"},
                                                   {"", "Die", "Die"}});
  const auto after = [&](int frames) {
    RunFrames(frames);
    return std::string(animator.Current());
  };
  EXPECT_EQ(after(1), "Idle");
  animator.SetBool("Play", true);
  EXPECT_EQ(after(1), "Run");
  // Run lasts 60 frames, but its one change waits for Play to turn false, so it stays current
  // after it ends.
  EXPECT_EQ(after(100), "Run");
  animator.SetBool("Play", false);
  EXPECT_EQ(after(1), "Idle");
  animator.Play("Jump");
  // Jump lasts 30 frames and is still current on its last; the change without a condition follows
  // on the next frame. Die below gives way within its thirtieth frame, because its end event calls
  // Play itself.
  EXPECT_EQ(after(30), "Jump");
  EXPECT_EQ(after(1), "Idle");
  animator.SetTrigger("Die");
  EXPECT_EQ(after(1), "Die");
  EXPECT_EQ(after(29), "Idle");
  // A trigger is spent by the change it causes; if it stayed set, Die would start again from Idle.
  EXPECT_EQ(after(60), "Idle");
  const Lines lines = DebugLinesOf([&] { animator.Play("Fly"); });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("no clip \"Fly\"")));
  EXPECT_EQ(animator.Current(), "Idle");
}

TEST_F(Animators, ADisabledAnimatorIsFrozenAndGoesOnWhenEnabledAndPlayStartsAgain) {
  Node& hopper = AddHopper();
  auto& animator = hopper.Add<Animator>(std::vector{Slide("Walk", 1)});
  RunFrames(30);
  animator.SetEnabled(false);
  RunFrames(60);
  EXPECT_THAT(hopper.LocalPosition(), IsAt(30, 0));
  animator.SetEnabled(true);
  RunFrames(10);
  EXPECT_THAT(hopper.LocalPosition(), IsAt(40, 0));
  animator.Play("Walk");
  RunFrames(10);
  EXPECT_THAT(hopper.LocalPosition(), IsAt(10, 0));
}

TEST_F(Animators, ClipsPlayOnNodesIn3D) {
  Node& world = canvas->Child("world");
  Node& hopper = world.Child("hopper");
  AnimationClip jump{
      .name = "Jump",
      .length = 0.5f,
      .tracks = {{.position = {{0, {0, 0, 0}}, {0.25f, {0, 2, 1.5f}}, {0.5f, {0, 0, 3}}},
                  .rotation = {{0, {0, 0, 0}}, {0.5f, {0, 90, 0}, Ease::Linear}}}},
      .events = {ClipEvent::Calls(0.5f, &Hopper::Land)}};
  hopper.Add<Hopper>(journal);
  hopper.Add<Animator>(std::vector{jump});
  // The position keys set no easing, so the checks fall on the keys themselves, at frames 15 and
  // 30, where easing makes no difference.
  RunFrames(15);
  EXPECT_NEAR(hopper.LocalPosition().y, 2, 1e-4);
  EXPECT_NEAR(hopper.LocalPosition().z, 1.5f, 1e-4);
  EXPECT_TRUE(journal.Take().empty());
  RunFrames(15);
  EXPECT_NEAR(hopper.LocalPosition().z, 3, 1e-4);
  EXPECT_NEAR(hopper.LocalRotation().y, 90, 1e-3);
  EXPECT_THAT(journal.Take(), ElementsAre("land"));
}

}  // namespace
