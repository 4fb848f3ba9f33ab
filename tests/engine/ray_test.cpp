/*
 * Checks what a ray or a point meets among the colliders on a canvas. World and Pixel convert
 * between canvas pixels, in which most cases are written, and world units, in which rays are cast
 * and bounds reported. Tests build nodes, call Settle, then cast and compare the collider found.
 * Distance decides between colliders for rays, and drawing order does for points and for a ray
 * that starts inside two.
 */
#include "engine_test.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

Node& AddBox(Node& canvas, const char* name, Vec2 at, Vec2 size = {100, 100}) {
  return canvas.Child(name).At(at.x, at.y).BoxTrigger(size);
}

// Rays and point tests measure in world units; these tests place and read in canvas pixels.
class Rays : public EngineTest {
 protected:
  Vec2 World(Vec2 pixel) const { return canvas->LocalToWorld(Vec3(pixel)).xy(); }
  Vec2 Pixel(Vec2 world) const { return canvas->WorldToLocal(Vec3(world)).xy(); }

  std::optional<RayHit> Cast(Vec2 from, Vec2 direction, float pixels = kEndless,
                             LayerMask mask = {}) {
    // The length is given in pixels, 128 to a world unit as the bounds test shows; the endless
    // default stays infinite when divided.
    return CastRay(World(from), direction, pixels / kPixelsPerWorldUnit, mask);
  }
};

TEST_F(Rays, MeetTheNearestColliderOnTheirWay) {
  using Build = std::function<void(Node&)>;
  const Build wall = [](Node& c) { AddBox(c, "wall", {0, 0}); };
  // A wall with another in front of it, which `near` changes.
  const auto twoWalls = [](void (*near)(Node&)) -> Build {
    return [near](Node& c) {
      AddBox(c, "far", {0, 0});
      near(AddBox(c, "near", {-150, 0}));
    };
  };
  const Vec2 left{-1, 0}, up{0, 1}, right{1, 0}, down{0, -1};
  // A box 100 wide at the origin has its left face at x = -50, 150 from the start at -200, so a
  // length of 149 falls short. The turned box has its left corner at -70.7 and a face rising at 45
  // degrees, which the ray at y = 10 meets at -60.7. Mirroring turns the offset of 50 into -50, so
  // that box spans -100 to 0. A ray starting inside hits at its own origin, with a normal pointing
  // back against it.
  const struct {
    const char* name;
    Build build;
    Vec2 from, direction;
    float length;
    LayerMask mask;
    const char* hit;  // null for none
    Vec2 point, normal;
  } cases[] = {
      {"from outside", wall, {-200, 0}, right, kEndless, {}, "wall", {-50, 0}, left},
      {"a direction of any length", wall, {-200, 0}, {7, 0}, kEndless, {}, "wall", {-50, 0}, left},
      {"too short", wall, {-200, 0}, right, 149, {}, nullptr},
      {"from inside, at its origin", wall, {10, 20}, down, 50, {}, "wall", {10, 20}, up},
      {"circle",
       [](Node& c) { c.Child("ball").CircleTrigger(50); },
       {0, 200},
       down,
       kEndless,
       {},
       "ball",
       {0, 50},
       up},
      {"turned box",
       [](Node& c) {
         AddBox(c, "wall", {0, 0}).Turned(45);
       },
       {-200, 10},
       right,
       kEndless,
       {},
       "wall",
       {10 - 50 * std::sqrt(2.f), 10},
       Vec2(-1, 1) / std::sqrt(2.f)},
      {"mirrored box",
       [](Node& c) {
         c.Child("wall").Scaled(-1, 1).BoxTrigger({100, 100}, {50, 0});
       },
       {-300, 0},
       right,
       kEndless,
       {},
       "wall",
       {-100, 0},
       left},
      {"nearer of two",
       twoWalls([](Node&) {}),
       {-400, 0},
       right,
       kEndless,
       {},
       "near",
       {-200, 0},
       left},
      {"past a skipped layer",
       twoWalls([](Node& n) { n.OnLayer(3); }),
       {-400, 0},
       right,
       kEndless,
       LayerMask().Without(3),
       "far",
       {-50, 0},
       left},
      {"past a switched-off collider",
       twoWalls([](Node& n) { n.Require<Collider>().SetEnabled(false); }),
       {-400, 0},
       right,
       kEndless,
       {},
       "far",
       {-50, 0},
       left},
      {"past an inactive node",
       twoWalls([](Node& n) { n.SetActive(false); }),
       {-400, 0},
       right,
       kEndless,
       {},
       "far",
       {-50, 0},
       left},
      {"inside two: the one on top",
       [](Node& c) {
         AddBox(c, "under", {0, 0}, {300, 300}).Child("under's child").BoxTrigger({100, 100});
         AddBox(c, "over", {0, 0});
       },
       {0, 0},
       down,
       10,
       {},
       "over",
       {0, 0},
       up},
  };
  for (const auto& [name, build, from, direction, length, mask, hit, point, normal] : cases) {
    SCOPED_TRACE(name);
    Reset();
    build(*canvas);
    Settle();
    const std::optional<RayHit> met = Cast(from, direction, length, mask);
    ASSERT_EQ(met.has_value(), hit != nullptr);
    if (!met) continue;
    EXPECT_EQ(met->collider->node().name, hit);
    EXPECT_THAT(Pixel(met->point), IsNear(point));
    EXPECT_THAT(met->normal, IsNear(normal));
    // Distance is in world units whatever the length of the direction, so (7, 0) must not scale
    // it.
    EXPECT_NEAR(met->distance, glm::distance(met->point, World(from)), 1e-5f);
  }
}

TEST_F(Rays, OfNoLengthMeetNothing) {
  AddBox(*canvas, "wall", {0, 0});
  Settle();
  // The origin lies inside the wall, where a valid ray hits at once, so each miss is due to the
  // length or direction itself.
  EXPECT_FALSE(Cast({0, 0}, {1, 0}, 0));
  EXPECT_FALSE(Cast({0, 0}, {1, 0}, -5));
  EXPECT_FALSE(Cast({0, 0}, {0, 0}));
  EXPECT_FALSE(Cast({0, 0}, {std::nanf(""), 0}));
}

TEST_F(Rays, ReportTheBoundsTheyHitInWorldUnits) {
  // 128 by 64 pixels centred on (64, 32) start at the canvas centre, which is the world's origin,
  // and span 1 by 0.5 units.
  Node& nail = canvas->Child("nail").At(64, 32).BoxTrigger({128, 64});
  Settle();
  const std::optional<RayHit> met = Cast({64, 500}, {0, -1});
  ASSERT_TRUE(met);
  const Rect bounds = met->collider->WorldRect();
  EXPECT_THAT(bounds.min, IsAt(0, 0));
  EXPECT_THAT(bounds.max, IsAt(1, 0.5f));
  EXPECT_EQ(&met->collider->node(), &nail);
}

TEST_F(Rays, PointTestsFindTheColliderOnTop) {
  Node& under = AddBox(*canvas, "under", {0, 0}, {300, 300});
  Node& child = under.Child("under's child").BoxTrigger({100, 100});
  Node& over = AddBox(*canvas, "over", {100, 0}).OnLayer(2);
  // This node is placed in world units, 4 units or 512 pixels off, clear of the points in the
  // table.
  Node& lasting = SceneRoot().Child("lasting").At(4, 4).BoxTrigger({0.1f, 0.1f});
  lasting.Persist();
  Settle();
  // Under reaches 150 from the centre, its child 50, and over covers 50 to 150. At (60, 0) the
  // child has ended, so over wins, or under once layer 2 is left out.
  const struct {
    Vec2 at;
    LayerMask mask;
    Node* found;
  } cases[] = {
      {{0, 0}, {}, &child},
      {{-100, 0}, {}, &under},
      {{60, 0}, {}, &over},
      {{60, 0}, LayerMask().Without(2), &under},
      {{100, 0}, LayerMask::Only({2}), &over},
      {{400, 0}, {}, nullptr},
  };
  for (const auto& [at, mask, found] : cases) {
    SCOPED_TRACE(fmt::format("({}, {})", at.x, at.y));
    Collider* top = ColliderAt(World(at), mask);
    EXPECT_EQ(top ? &top->node() : nullptr, found);
  }
  // What lasts over scene loads is drawn above the scene.
  lasting.SetPosition(Vec3(World({0, 0})));
  EXPECT_EQ(&ColliderAt(World({0, 0}))->node(), &lasting);
}

}  // namespace
