/*
 * Checks the moving ornaments of the shell by letting game time run and sampling pictures,
 * positions, rotation and scale. Most of the expected values hang on the exact times run before
 * them, so a change in an ornament's pace shows up here.
 */
#include "shell/decoration/item_spawner.h"
#include "shell/decoration/logo_animation.h"
#include "shell/decoration/play_button.h"
#include "shell/decoration/spinners.h"
#include "shell_test.h"

namespace shell {
namespace {

using DecorationTest = ShellTest;

TEST_F(DecorationTest, TheLogoBeatsUpAndDown) {
  Node& logo = BuildCanvas([](Node& canvas) {
                 canvas.Sprite("Logo", "shell/logo_1").Add<LogoAnimation>("shell/logo_");
               }).ChildAt(0);
  RunSeconds(0.52f);
  std::string frames;
  // Takes the last character of the picture's name every three frames. The fifteen samples climb
  // from 1 to 7 and come back, with the 7 seen twice at the turn.
  for (int step = 0; step < 15; ++step, RunFrames(3)) frames += logo.image().picture.Name().back();
  EXPECT_EQ(frames, "123456776543211");
}

TEST_F(DecorationTest, OnlyALongSwipeTurnsTheSpinner) {
  Ref<SpinnerController> spinner;
  BuildCanvas([&](Node& canvas) {
    spinner = canvas.Add<SpinnerController>();
    spinner->spinnerGO = canvas.Child("Wheel");
  });
  // The first swipe is too short and the second too quick. The rotation is not set back between
  // swipes, so the one that turns the wheel has to come last.
  const struct {
    float pixels, seconds;
    bool turns;
  } swipes[] = {{25, 0.35f, false}, {200, 0.2f, false}, {200, 0.35f, true}};
  for (const auto& swipe : swipes) {
    Press({100, 100});
    MovePointer({100 + swipe.pixels, 100});
    RunSeconds(swipe.seconds);
    Release();
    EXPECT_EQ(spinner->spinnerGO->LocalRotation().z > 0, swipe.turns);
  }
  RunSeconds(4);
  EXPECT_EQ(spinner->speed, 0);
}

TEST_F(DecorationTest, TheSpawnerReleasesPairsAlongItsLine) {
  std::array<int, 2> made{};
  const auto item = [&](int kind) {
    // The kind is captured by value because the parameter is gone once item() returns, while the
    // counts must be shared by reference.
    return [&, kind](Node& copy) {
      ++made[kind];
      EXPECT_LE(std::abs(copy.Position().x), 2.5f);
      EXPECT_FLOAT_EQ(copy.Position().y, 4);
    };
  };
  Build([&](Scene& scene) {
    scene.Child("Spawner").At(1, 4).Add<ItemSpawner>().items = {item(0), item(1)};
  });
  RunSeconds(20.5f);
  // Both kinds are released together, so their counts must agree.
  EXPECT_THAT(made, testing::ElementsAre(26, 26));
}

TEST_F(DecorationTest, ThePlayButtonSlidesInAndBeatsBackToItsSize) {
  Open("MainMenu");
  Node& play = *FindNode("Play");
  play.At(-600, 0).Require<PlayButtonMovingIn>().StartRoutine(&PlayButtonMovingIn::ButtonMoveIn,
                                                              Ref(play));
  RunSeconds(0.5f);
  EXPECT_EQ(play.LocalPosition().x, 0);
  // Waiting for the peak of a beat gives the last check its meaning: a button that never beat
  // would also have the scale 1.
  ASSERT_TRUE(RunUntil([&] { return play.LocalScale().x > 1.14f; }, 4));
  RunSeconds(0.5f);
  EXPECT_EQ(play.LocalScale().x, 1);
}

}  // namespace
}  // namespace shell
