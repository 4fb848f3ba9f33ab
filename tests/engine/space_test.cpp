/*
 * Pins down the conventions of 3D poses: which way positive angles turn, how LookAt picks a
 * rotation, and what a new parent leaves alone. Poses go in as angles, quaternions or points and
 * are judged mainly by the directions they give in the world, because different angles can mean
 * the same pose. Noise is checked here too, for range, smoothness and repeatability.
 */
#include "engine_test.h"

namespace {

class Space : public EngineTest {
 protected:
  Node& AddNode(const char* name) {
    Node* node = nullptr;
    // Build has to call the function before it returns, since the node is dereferenced right
    // after.
    Build([&](Scene& scene) { node = &scene.Child(name); });
    return *node;
  }
};

testing::AssertionResult Close(Vec3 seen, Vec3 wanted) {
  // NaN fails here, because no comparison with it holds.
  if (glm::distance(glm::vec3(seen), glm::vec3(wanted)) < 1e-4f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", seen.x,
                                                    seen.y, seen.z, wanted.x, wanted.y, wanted.z);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(Space, AnglesAndQuaternionsTurnTheSameLeftHandedWay) {
  // With both turns the pitch acts first: in the last row it sends up to +z and forward down, then
  // the yaw takes +z to +x and leaves down alone.
  const struct {
    Vec3 degrees;
    Vec3 forward, up;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},    {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
      {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}}, {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", row.degrees.x, row.degrees.y, row.degrees.z));
    Node& node = AddNode("Turned");
    node.SetLocalRotation(row.degrees);
    EXPECT_TRUE(Close(node.Forward(), row.forward));
    EXPECT_TRUE(Close(node.Up(), row.up));
    // Back through a quaternion, also where yaw and roll share an axis.
    Node& copy = AddNode("Copy");
    copy.SetOrientation(node.Orientation());
    EXPECT_TRUE(Close(copy.Forward(), row.forward));
    EXPECT_TRUE(Close(copy.Up(), row.up));
    const Quat yaw = glm::angleAxis(glm::radians(row.degrees.y), glm::vec3(0, 1, 0));
    copy.SetLocalOrientation(yaw);
    // A half turn comes back as 180 - 360 = -180.
    EXPECT_NEAR(copy.LocalRotation().y, row.degrees.y > 90 ? row.degrees.y - 360 : row.degrees.y,
                1e-3f);
  }
}

TEST_F(Space, LookingAtAPointFacesItAndAtItsOwnPlaceChangesNothing) {
  // Directions run from the node at (0, 1, 2), so (0, 5, -2) lies along (0, 4, -4). The last two
  // rows are degenerate: up runs along the line of sight, or there is no line at all.
  const struct {
    const char* name;
    Vec3 target, up;
    Vec3 forward;
  } cases[] = {
      {"ahead along x", {5, 1, 2}, {0, 1, 0}, {1, 0, 0}},
      {"behind and up", {0, 5, -2}, {0, 1, 0}, glm::normalize(glm::vec3(0, 4, -4))},
      {"straight up", {0, 9, 2}, {0, 1, 0}, {0, 1, 0}},
      {"its own place", {0, 1, 2}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Node& parent = AddNode("Parent");
    parent.SetLocalRotation({0, 30, 10});
    // A turned, mirrored parent makes sure that the world pose is worked out through it.
    parent.SetLocalScale({2, -1, 1});
    Node& node = parent.Child("Looking");
    node.SetPosition({0, 1, 2});
    node.SetRotation({});
    node.LookAt(row.target, row.up);
    EXPECT_TRUE(Close(node.Forward(), row.forward));
    EXPECT_TRUE(IsFinite(node.LocalRotation()));
    EXPECT_NEAR(glm::dot(glm::vec3(node.Up()), glm::vec3(node.Forward())), 0, 1e-4f);
  }
}

TEST_F(Space, ReparentingKeepsTheWorldPoseIn3D) {
  Node& holder = AddNode("Holder");
  Node& platform = AddNode("Platform");
  platform.SetLocalPosition({3, -1, 6});
  platform.SetLocalRotation({10, 90, 0});
  // Under an uneven scale a turned child would be sheared, and no rotation could restore its old
  // pose.
  platform.SetLocalScale(Uniform(1.5f));
  Node& hopper = holder.Child("Hopper");
  hopper.SetLocalPosition({1, 2, 3});
  hopper.SetLocalRotation({0, 45, 0});
  const Vec3 position = hopper.Position(), forward = hopper.Forward(), up = hopper.Up();

  hopper.SetParent(platform);
  EXPECT_TRUE(Close(hopper.Position(), position));
  EXPECT_TRUE(Close(hopper.Forward(), forward));
  EXPECT_TRUE(Close(hopper.Up(), up));
  platform.Rotate({0, 90, 0});  // it rides the platform now
  EXPECT_FALSE(Close(hopper.Forward(), forward));

  hopper.SetParent(holder);
  // The identity, as w comes first.
  hopper.SetOrientation(Quat(1, 0, 0, 0));
  EXPECT_TRUE(Close(hopper.Forward(), {0, 0, 1}));
}

}  // namespace

namespace {

TEST(Noise, PerlinNoiseStaysWithinZeroAndOneAndVariesSmoothly) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    // x runs from 0 to about 26 and y from 3 to about 17, so the path crosses many cells of the
    // noise.
    const float x = i * 0.013f, y = i * 0.007f + 3;
    const float value = PerlinNoise(x, y);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    EXPECT_LT(std::abs(PerlinNoise(x + 0.001f, y) - value), 0.01f);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 1);
  EXPECT_GT(highest - lowest, 0.4f);  // it does wander
  EXPECT_EQ(PerlinNoise(1.5f, 2.5f), PerlinNoise(1.5f, 2.5f));
}

}  // namespace
