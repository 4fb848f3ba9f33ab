/*
 * Steps SmoothDamp frame by frame, feeding its result and the velocity it updates back into the
 * next call, and checks the path as well as the end. The first test bounds the direction, reach
 * and length of a step, the second pins known values, and the last covers vectors, with and
 * without a speed cap.
 */
#include "engine_test.h"

namespace {

constexpr float kDt = kFrameSeconds;

TEST(SmoothDamp, EasesTowardsItsTargetWithoutPassingIt) {
  const struct {
    const char* name;
    float from, to, smoothTime, maxSpeed;
  } cases[] = {
      {"up", 0, 10, 0.3f, std::numeric_limits<float>::infinity()},
      {"down", 4, -6, 0.3f, std::numeric_limits<float>::infinity()},
      {"slowly", 0, 10, 1, std::numeric_limits<float>::infinity()},
      {"capped", 0, 10, 0.3f, 5},
  };
  for (const auto& [name, from, to, smoothTime, maxSpeed] : cases) {
    SCOPED_TRACE(name);
    float value = from, velocity = 0;
    // The sign turns both checks round for a falling value, so one pair of assertions serves both
    // directions.
    const float way = to > from ? 1 : -1;
    for (int frame = 0; frame < 600; ++frame) {
      const float next = SmoothDamp(value, to, velocity, smoothTime, kDt, maxSpeed);
      ASSERT_GE((next - value) * way, 0) << "frame " << frame;
      ASSERT_LE((next - to) * way, 0) << "frame " << frame;
      // Without a cap the bound is infinite; the factor leaves room for rounding.
      ASSERT_LE(std::abs(next - value), maxSpeed * kDt * 1.0001f) << "frame " << frame;
      value = next;
    }
    EXPECT_NEAR(value, to, 1e-3f);
  }
}

TEST(SmoothDamp, TakesAboutItsSmoothTimeAndStartsGently) {
  float value = 0, velocity = 0;
  // The first frame from rest: a spring of smooth time 0.3 s moves 1/60 s towards a target 1 away.
  EXPECT_NEAR(SmoothDamp(value, 1.f, velocity, 0.3f, kDt), 0.00559f, 1e-5f);
  EXPECT_NEAR(velocity, 0.663f, 1e-3f);
  value = 0, velocity = 0;
  for (int frame = 0; frame < 18; ++frame) value = SmoothDamp(value, 1.f, velocity, 0.3f, kDt);
  EXPECT_NEAR(value, 0.6f, 0.05f);                            // after 0.3 s, a little over half way
  EXPECT_EQ(SmoothDamp(0.5f, 1.f, velocity, 0.3f, 0), 0.5f);  // no time, no move
}

TEST(SmoothDamp, MovesVectorsAlongTheStraightLineAtTheCappedSpeed) {
  Vec3 value{0, 0, 0}, velocity;
  const Vec3 target{3, 4, 0};
  for (int frame = 0; frame < 30; ++frame) {
    value = SmoothDamp(value, target, velocity, 0.1f, kDt, 1);
  }
  // Half a second at most one unit a second.
  EXPECT_LE(glm::length(glm::vec3(value)), 0.5f);
  EXPECT_GT(glm::length(glm::vec3(value)), 0.4f);
  // Holds while x : y stays 3 : 4, that is on the line to the target.
  EXPECT_NEAR(value.x * 4, value.y * 3, 1e-5f);

  Vec2 flat{0, 0}, flatVelocity{0, 0};
  float along = 0, speed = 0;
  for (int frame = 0; frame < 30; ++frame) {
    flat = SmoothDamp(flat, Vec2(3, 4), flatVelocity, 0.3f, kDt);
    along = SmoothDamp(along, 5.f, speed, 0.3f, kDt);
  }
  // The target is 5 away, as 3, 4 and 5 make a right triangle, so the vector must cover what the
  // single number does.
  EXPECT_NEAR(glm::length(flat), along, 1e-4f);
}

}  // namespace
