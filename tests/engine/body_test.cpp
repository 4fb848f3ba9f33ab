/*
 * Checks how a body moves its node in fixed physics steps. Gravity and forces act through the
 * velocity, a force lasts for a single step, and MoveTo replaces the velocity's move for one step.
 * Positions are compared in world space, because some bodies hang under parents that move, turn or
 * scale them. The last tests cover an inactive node and a body at rest, which must not fight the
 * game for its node's position.
 */
#include "engine_test.h"

namespace {

constexpr float kStep = kPhysicsStepSeconds;

class Bodies : public EngineTest {
 protected:
  // A body at the world's origin, straight under the scene.
  Body& AddBody(const char* name = "piece") {
    Body& body = SceneRoot().Child(name).Add<Body>();
    Settle();
    return body;
  }
};

TEST_F(Bodies, MoveByVelocityGravityAndOneStepForces) {
  // After n steps gravity has moved a body by its strength × step² × (1 + 2 + ... + n); for 50
  // steps the sum is 1275. A step is 0.02 s, so 50 steps make one second and the speed gained
  // equals the gravity itself.
  const struct {
    const char* name;
    std::function<void(Body&)> set;
    int steps;
    Vec2 position, velocity;
  } cases[] = {
      {"still", [](Body&) {}, 5, {0, 0}, {0, 0}},
      {"velocity", [](Body& b) { b.velocity = Vec2(1, -2); }, 2, {0.04f, -0.08f}, {1, -2}},
      // Each step adds to the velocity first, then moves by it.
      {"gravity",
       [](Body& b) { b.gravityScale = 1; },
       50,
       {0, -kGravity * kStep * kStep * 1275},
       {0, -kGravity}},
      {"gravity scaled",
       [](Body& b) { b.gravityScale = 3; },
       1,
       {0, -3 * kGravity * kStep * kStep},
       {0, -3 * kGravity * kStep}},
      {"force for one step",
       [](Body& b) {
         b.mass = 2;
         // Force over mass times step gives 10 / 2 × 0.02 = 0.1; the two later steps keep that
         // speed and add nothing.
         b.AddForce({10, 0});
       },
       3,
       {3 * 0.1f * kStep, 0},
       {0.1f, 0}},
      {"force in its own axes",
       [](Body& b) {
         // A quarter turn points the node's own x axis along the world's y, so the push goes up.
         b.node().Turned(90);
         b.AddForce({10, 0}, Body::Axes::Own);
       },
       1,
       {0, 0.2f * kStep},
       {0, 0.2f}},
      {"force in the world's axes",
       [](Body& b) {
         b.node().Turned(90);
         b.AddForce({10, 0});
       },
       1,
       {0.2f * kStep, 0},
       {0.2f, 0}},
      {"kinematic: neither gravity nor force",
       [](Body& b) {
         b.kinematic = true;
         b.gravityScale = 1;
         b.AddForce({100, 100});
         b.velocity = Vec2(0, 1);
       },
       1,
       {0, kStep},
       {0, 1}},
      {"move to a point",
       [](Body& b) {
         b.velocity = Vec2(5, 0);
         // The step lands on the point exactly, without the velocity's 5 × 0.02 = 0.1 on top, and
         // leaves the velocity in force for the next step.
         b.MoveTo(Vec2(1, 2));
       },
       1,
       {1, 2},
       {5, 0}},
      {"move to, then on by velocity",
       [](Body& b) {
         b.velocity = Vec2(5, 0);
         b.MoveTo(Vec2(1, 2));
       },
       2,
       {1 + 5 * kStep, 2},
       {5, 0}},
  };
  for (const auto& [name, set, steps, position, velocity] : cases) {
    SCOPED_TRACE(name);
    Reset();
    Body& body = AddBody();
    set(body);
    RunSteps(steps);
    EXPECT_THAT(body.node().Position(), IsNear(position));
    EXPECT_THAT(body.velocity, IsNear(velocity));
  }
}

TEST_F(Bodies, MoveToKeepsDepthAndIgnoresWhatMovesTheParentsMeanwhile) {
  Node& holder = SceneRoot().Child("holder").At({3, 0, 7});
  Body& body = holder.Child("piece").Add<Body>();
  Settle();
  body.MoveTo(Vec2(1, 1));
  // The holder moves after the request, so a target kept relative to the parent would miss (1, 1).
  holder.SetLocalPosition({-4, 0, 7});
  RunSteps();
  EXPECT_EQ(body.node().Position(), Vec3(1, 1, 7));
}

TEST_F(Bodies, KeepFallingWhenTheirColliderGoesOffOrTheyChangeParent) {
  const std::pair<const char*, void (*)(Node&)> acts[] = {
      {"collider off", [](Node& n) { n.Require<Collider>().SetEnabled(false); }},
      {"re-parented",
       [](Node& n) { n.SetParent(SceneRoot().Child("jaws").At(2, 1).Turned(30).Scaled(0.5f)); }},
      {"re-parented to the root", [](Node& n) { n.SetParent(SceneRoot()); }},
  };
  for (const auto& [name, act] : acts) {
    SCOPED_TRACE(name);
    Reset();
    Node& piece = canvas->Child("piece").At(100, 0).BoxTrigger({10, 10});
    Body& body = piece.Add<Body>();
    body.gravityScale = 1;
    Settle();
    const Vec3 start = piece.Position();
    RunSteps(10);
    act(piece);
    RunSteps(10);
    // The sum 1 + 2 + ... + 20 is 210, as for 20 undisturbed steps, so the act in the middle must
    // neither lose the speed nor turn or scale it.
    EXPECT_THAT(piece.Position() - start, IsAt(0, -kGravity * kStep * kStep * 210));
  }
}

TEST_F(Bodies, StandStillWhileTheirNodeIsInactiveAndGoOnWhenShown) {
  Body& body = AddBody();
  body.velocity = Vec2(1, 0);
  body.node().SetActive(false);
  RunSteps(5);
  EXPECT_THAT(body.node().Position(), IsAt(0, 0));
  body.node().SetActive(true);
  RunSteps(1);
  EXPECT_THAT(body.node().Position(), IsAt(kStep, 0));
}

TEST_F(Bodies, ThatStandStillLeaveTheirNodeWhereTheGameWantsIt) {
  Body& body = AddBody();
  Probe& mover = body.node().Add<Probe>();
  Settle();
  float x = 0;
  mover.on["update"] = [&] { body.node().SetPosition({x += 0.5f, 0}); };
  RunSteps(3);
  EXPECT_EQ(body.node().Position().x, x);
}

}  // namespace
