#include "dentist/face/expressions.h"
#include "dentist/face/eye_blinks.h"
#include "support/game_test.h"

namespace dentist {
namespace {

class Face : public GameTest {
 protected:
  // The pictures that a node shows in turn during that time.
  std::vector<Picture> Watch(Node& node, float seconds) {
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

  const Picture open = "kit/coin", half = "kit/star", shut = "kit/heart";
};

TEST_F(Face, ASecondStartLeavesOneSway) {
  Node& head = BuildCanvas([](Node& canvas) { canvas.Add<FaceRotation>(); });
  RunSeconds(1.5f);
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
  EXPECT_EQ(Watch(face, 2), (std::vector{shut, half, open}));
}

TEST_F(Face, ABlinkPassesThroughHalfClosedBothWays) {
  Node& eyes = BuildCanvas([&](Node& canvas) {
    canvas.Add<Image>(open);
    auto& blink = canvas.Add<SpriteRendererEyeBlink>();
    blink.spriteEyeFullOpen = open;
    blink.spriteEyeHalfClose = half;
    blink.spriteEyeFullClosed = shut;
  });
  EXPECT_EQ(Watch(eyes, 2.35f), (std::vector{open, half, shut, half, open}));
}

TEST_F(Face, LidsGoOnBlinkingAfterTheyWereHidden) {
  Node& lids = BuildCanvas([](Node& canvas) {
    canvas.Add<Image>();
    canvas.Add<EyeBlinkCanvas>();
  });
  lids.SetActive(false);
  lids.SetActive(true);
  RunSeconds(0.2f);
  EXPECT_FALSE(lids.image().IsEnabled());
  EXPECT_TRUE(RunUntil([&] { return lids.image().IsEnabled(); }, 2.2f));
}

}  // namespace
}  // namespace dentist
