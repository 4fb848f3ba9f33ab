/*
 * Puts one face component at a time on a bare canvas and follows it through game time, with no
 * clinic scene around it. Three kit pictures stand for open, half-closed and shut eyes, or for the
 * steps of an expression. The tests either read an angle at a known moment or record how the
 * picture changes.
 */
#include "dentist/face/expressions.h"
#include "dentist/face/eye_blinks.h"
#include "support/game_test.h"

namespace dentist {
namespace {

class Face : public GameTest {
 protected:
  // The pictures that a node shows in turn during that time.
  std::vector<Picture> Watch(Node& node, float seconds) {
    // The condition below is always false, so the run lasts the whole time and serves only to look
    // at each frame. A picture is added when it differs from the last one, so one held for many
    // frames appears once.
    std::vector<Picture> shown;
    (void)RunUntil(
        [&] {
          const Picture& picture = node.image().picture;
          if (shown.empty() || shown.back() != picture) shown.push_back(picture);
          return false;
        },
        seconds);
    return shown;
  }

  Node& BlinkingEyes() {
    return BuildCanvas([&](Node& canvas) {
      canvas.Add<Image>(open);
      auto& blink = canvas.Add<SpriteRendererEyeBlink>();
      blink.spriteEyeFullOpen = open;
      blink.spriteEyeHalfClose = half;
      blink.spriteEyeFullClosed = shut;
    });
  }

  const Picture open = "kit/coin", half = "kit/star", shut = "kit/heart";
};

TEST_F(Face, ASecondStartLeavesOneSway) {
  Node& head = BuildCanvas([](Node& canvas) { canvas.Add<FaceRotation>(); });
  RunSeconds(1.5f);
  // The sway is already running. One that started beside it would turn the head as well, so the
  // angle would not be that of a single sway.
  head.Require<FaceRotation>().StartFaceAnim();
  RunSeconds(1.5f);
  EXPECT_NEAR(std::remainder(head.LocalRotation().z, 360.f), -10, 0.5f);
}

TEST_F(Face, AnExpressionPlaysForwardsThenBackwards) {
  Node& face = BuildCanvas([&](Node& canvas) {
    canvas.Add<Image>();
    canvas.Add<CharacterExpressionAnim>().spriteOfExpression = {open, half, shut};
  });
  EXPECT_EQ(Watch(face, 1), (std::vector{open, half, shut}));
  // Starts with `shut` because the watch goes on from the picture that the first one ended with.
  EXPECT_EQ(Watch(face, 2), (std::vector{shut, half, open}));
}

TEST_F(Face, ABlinkPassesThroughHalfClosedBothWays) {
  Node& eyes = BlinkingEyes();
  EXPECT_EQ(Watch(eyes, 2.35f), (std::vector{open, half, shut, half, open}));
}

// The eyes of a burst open for 0.3 s between two blinks, so one shut ends 0.5 s after the last;
// the next burst comes a second or more later.
TEST_F(Face, TheBlinksOfABurstAreAMomentApart) {
  Node& eyes = BlinkingEyes();
  std::vector<int> shutAt;
  int frame = 0;
  (void)RunUntil(
      [&] {
        const bool justShut = eyes.image().picture == shut;
        // Keeps the last frame of each shut. If the eyes are shut in frames 10 to 12, the first
        // line adds 10 and the next moves it to 11 and then to 12; a later shut starts a new
        // entry.
        if (justShut && (shutAt.empty() || shutAt.back() < frame - 1)) shutAt.push_back(frame);
        if (justShut && !shutAt.empty() && shutAt.back() == frame - 1) shutAt.back() = frame;
        ++frame;
        return false;
      },
      40);
  ASSERT_GT(shutAt.size(), 10u);
  int bursts = 0;
  for (std::size_t i = 1; i < shutAt.size(); ++i) {
    const float apart = static_cast<float>(shutAt[i] - shutAt[i - 1]) / kFramesPerSecond;
    // Counted because the check below would also pass if every gap were long and no burst had been
    // seen.
    if (apart < 1) ++bursts;
    EXPECT_TRUE(std::abs(apart - 0.5f) < 0.04f || apart > 1.45f) << apart;
  }
  EXPECT_GT(bursts, 0);
}

TEST_F(Face, LidsGoOnBlinkingAfterTheyWereHidden) {
  Node& lids = BuildCanvas([](Node& canvas) {
    canvas.Add<Image>();
    canvas.Add<EyeBlinkCanvas>();
  });
  // Hidden and shown again with no frame between, which must not end the blinking for good.
  lids.SetActive(false);
  lids.SetActive(true);
  RunSeconds(0.2f);
  EXPECT_FALSE(lids.image().IsEnabled());
  // The lids' image is off while the eyes are open, so its turning on is the blink.
  EXPECT_TRUE(RunUntil([&] { return lids.image().IsEnabled(); }, 2.2f));
}

}  // namespace
}  // namespace dentist
