#include "minigames/hyper/camera_shaker.h"

#include "support/game_test.h"

namespace hyper {
namespace {

class CameraShakerTest : public GameTest {
 protected:
  CameraShaker& Shaker() {
    Build([this](Scene& scene) {
      shaker_ = &scene.Child("Eye").At({1, 2, -10}).Add<CameraShaker>();
    });
    return *shaker_;
  }

 private:
  CameraShaker* shaker_ = nullptr;
};

// Within big plus small radius of where it started, never in depth; a second start while it
// shakes is ignored; and it stays where its last frame put it.
TEST_F(CameraShakerTest, WobblesWithinItsRadiiAndStaysWhereItEnds) {
  CameraShaker& shaker = Shaker();
  shaker.ShakeTime = 1;
  shaker.bigSpeed = 3;
  shaker.smallSpeed = 9;
  shaker.ShakeCam();
  RunFrames(2);
  ASSERT_TRUE(shaker.ToShake);
  float farthest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    shaker.ShakeCam();
    RunFrames(1);
    const Vec3 at = shaker.node().Position();
    EXPECT_LE(std::abs(at.x - 1), 3.5f);
    EXPECT_LE(std::abs(at.y - 2), 3.5f);
    EXPECT_EQ(at.z, -10);
    farthest = std::max(farthest, glm::distance(Vec2(at), Vec2(1, 2)));
  }
  EXPECT_GT(farthest, 0.01f);
  RunSeconds(1);
  EXPECT_FALSE(shaker.ToShake);
  const Vec3 end = shaker.node().Position();
  RunSeconds(0.5f);
  EXPECT_EQ(shaker.node().Position(), end);
}

// The scene's rest draws the camera home once each shake is over, never during one, so that
// shakes one after another do not add up.
TEST_F(CameraShakerTest, TheRestBringsTheCameraHomeAfterEachShake) {
  CameraShaker& shaker = Shaker();
  auto& rest = shaker.node().Add<CameraRest>();
  rest.shaker = Ref(shaker);
  shaker.ShakeTime = 0.5f;
  RunFrames(1);
  for (int shake = 0; shake < 3; ++shake) {
    shaker.ShakeCam();
    RunFrames(2);
    bool moved = false;
    while (shaker.ToShake) {
      moved |= shaker.node().Position() != Vec3(1, 2, -10);
      RunFrames(1);
    }
    EXPECT_TRUE(moved);
    RunSeconds(1);
    EXPECT_EQ(shaker.node().Position(), Vec3(1, 2, -10));
  }
}

TEST_F(CameraShakerTest, NoiseStaysBetweenMinusOneAndOne) {
  Noise noise(5);
  for (int step = 0; step < 2000; ++step) {
    const float value = noise.Step(1.f / 60);
    EXPECT_GE(value, -1);
    EXPECT_LE(value, 1);
  }
}

}  // namespace
}  // namespace hyper
