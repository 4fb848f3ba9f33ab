/*
 * Places box and sphere volumes in the scene, runs physics steps and compares the begin, stay and
 * end lines that probes write to a shared journal. Contacts are found during a step, so a test
 * changes the scene first and then calls Step, which also empties the journal for the next check.
 * Tests that loop over cases call Reset first, so nodes and contacts of one case don't reach the
 * next.
 */
#include "engine_test.h"

namespace {

// Volumes live in world units, straight under the scene.
class Volumes : public EngineTest {
 protected:
  // Lines read as the node's name and then the event, such as "rider begin", so names must differ
  // within a test for the two sides to be told apart.
  Probe& Listen(Node& node) { return node.Add<Probe>().Reports(journal, {"begin", "stay", "end"}); }
  Node& AddTarget(const char* name = "gem") {
    return Listen(SceneRoot().Child(name).BoxVolume(Uniform(2))).node();
  }
  // At the default position the rider sits in the middle of the target and touches it on the first
  // step. The target reaches 1 from its centre and the rider 0.5, so they part beyond 1.5 along an
  // axis.
  Node& AddRider(Vec3 at = {}) {
    return Listen(SceneRoot().Child("rider").At(at).SphereVolume(0.5f).WithBody()).node();
  }
  Lines Step() {
    RunSteps();
    return journal.Take();
  }
};

TEST_F(Volumes, ShapesFollowTheWholePose) {
  const auto tip = [](Node& n) { n.SphereVolume(0.05f); };
  // Each pair of positions brackets the surface closely. At the box corner the sphere's centre is
  // 0.4 * 1.73 = 0.69 away at 1.4, beyond its radius of 0.5, and 0.2 * 1.73 = 0.35 away at 1.2. An
  // empty inside means that no position may touch.
  const struct {
    const char* name;
    std::function<void(Node&)> target, tool;
    Vec3 outside;
    std::optional<Vec3> inside;
  } cases[] = {
      {"box face",
       [](Node& n) { n.BoxVolume(Uniform(2)); },
       [](Node& n) { n.SphereVolume(0.5f); },
       {0, 0, 1.6f},
       Vec3(0, 0, 1.4f)},
      {"box corner", [](Node& n) { n.BoxVolume(Uniform(2)); },
       [](Node& n) { n.SphereVolume(0.5f); }, Uniform(1.4f), Uniform(1.2f)},
      {"box turned about y",
       [](Node& n) {
         // The turn carries the point 0.8 along the box's x axis to (0.566, 0, -0.566). The
         // mirrored point lies 0.8 out from the thin side, so turning the wrong way would swap the
         // two results.
         n.SetLocalRotation({0, 45, 0});
         n.BoxVolume({2, 2, 0.2f});
       },
       tip,
       {0.566f, 0, 0.566f},
       Vec3(0.566f, 0, -0.566f)},
      {"box scaled",
       [](Node& n) { n.Scaled(4, 1).BoxVolume(Uniform(1)); },
       tip,
       {0, 0.7f, 0},
       Vec3(1.8f, 0, 0)},
      {"box with an offset",
       [](Node& n) {
         n.BoxVolume(Uniform(1), {0, 0, 3});
       },
       tip,
       {0, 0, 0},
       Vec3(0, 0, 3)},
      {"box far in depth",
       [](Node& n) { n.BoxVolume(Uniform(2)); },
       tip,
       {0, 0, 5},
       Vec3(0, 0, 0.9f)},
      {"sphere scaled",
       [](Node& n) { n.Scaled(2).SphereVolume(1); },
       tip,
       {0, 2.1f, 0},
       Vec3(0, 1.9f, 0)},
      // The bounds of these two meet long before the boxes do.
      {"turned box and box",
       [](Node& n) { n.Turned(45).BoxVolume(Uniform(2)); },
       [](Node& n) { n.BoxVolume(Uniform(0.2f)); },
       {1.2f, 1.2f, 0},
       Vec3(0.6f, 0.6f, 0)},
      {"box and turned box",
       [](Node& n) { n.BoxVolume(Uniform(2)); },
       [](Node& n) { n.Turned(45).BoxVolume(Uniform(1)); },
       {1.75f, 0, 0},
       Vec3(1.65f, 0, 0)},
      {"scaled to nothing",
       [](Node& n) { n.Scaled(0, 1).BoxVolume(Uniform(2)); },
       tip,
       {0, 3, 0},
       std::nullopt},
  };
  for (const auto& [name, target, tool, outside, inside] : cases) {
    SCOPED_TRACE(name);
    Reset();
    target(SceneRoot().Child("target"));
    Node& probe = SceneRoot().Child("tool").WithBody();
    tool(probe);
    Listen(probe);
    probe.At(outside);
    EXPECT_THAT(Step(), IsEmpty());
    // A shape scaled to nothing is tried at its very centre, where a contact would be likeliest.
    probe.At(inside.value_or(Vec3()));
    // The target has no probe, so a touch gives one line rather than two.
    EXPECT_EQ(Step(), inside ? Lines{"tool begin"} : Lines{});
  }
}

TEST_F(Volumes, BothSidesHearBeginStayEveryStepAndEnd) {
  Node& gem = AddTarget();
  Node& rider = AddRider();
  EXPECT_THAT(Step(), ElementsAre("rider begin", "gem begin"));
  RunSeconds(1);
  // One second is 50 physics steps, with one stay line a side in each.
  EXPECT_EQ(std::ranges::count(journal.Take(), "gem stay"), 50);
  rider.At({0, 0, 3});
  EXPECT_THAT(Step(), ElementsAre("rider end", "gem end"));
  // The probe still remembers the node it touched after the contact has ended.
  EXPECT_EQ(rider.Require<Probe>().touched.get(), &gem);
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Volumes, MeetOnlyWhereEachLayerIsInTheOthersMask) {
  // A default mask meets every layer. The middle rows each shut out one side alone, which is
  // enough to keep both from hearing anything.
  const struct {
    const char* name;
    int riderLayer;
    LayerMask riderMeets;
    int gemLayer;
    LayerMask gemMeets;
    bool touch;
  } cases[] = {
      {"every layer", 0, {}, 0, {}, true},
      {"the rider's mask leaves the gem out", 0, LayerMask().Without(5), 5, {}, false},
      {"the gem's mask leaves the rider out", 2, {}, 5, LayerMask::Only({5}), false},
      {"each in the other's", 2, LayerMask::Only({5}), 5, LayerMask::Only({2}), true},
  };
  for (const auto& [name, riderLayer, riderMeets, gemLayer, gemMeets, touch] : cases) {
    SCOPED_TRACE(name);
    Reset();
    AddTarget().OnLayer(gemLayer).Require<Volume>().meets = gemMeets;
    AddRider().OnLayer(riderLayer).Require<Volume>().meets = riderMeets;
    EXPECT_EQ(Step().size(), touch ? 2u : 0u);
  }
}

TEST_F(Volumes, SwitchingOffEndsContactsInThatCallAndOnAgainBeginsAnew) {
  const std::function<void(Node&, bool)> switches[] = {
      [](Node& n, bool on) { n.SetActive(on); },
      [](Node& n, bool on) { n.Require<Volume>().SetEnabled(on); }};
  for (const bool gemSide : {true, false}) {
    SCOPED_TRACE(gemSide ? "gem" : "rider");
    Reset();
    Node& gem = AddTarget();
    Node& rider = AddRider();
    Node& side = gemSide ? gem : rider;
    Step();
    for (const auto& set : switches) {
      set(side, false);
      // No step has run since the switch, so the end lines come from the call itself. The rider is
      // heard first whichever side was switched.
      EXPECT_THAT(journal.Take(), ElementsAre("rider end", "gem end"));
      set(side, true);
      EXPECT_THAT(journal.Take(), IsEmpty());
      // This also restores the contact that the next kind of switch needs to end.
      EXPECT_THAT(Step(), ElementsAre("rider begin", "gem begin"));
    }
  }
}

TEST_F(Volumes, ReParentingKeepsContactsRight) {
  const struct {
    const char* name;
    void (*act)(Node& rider, Node& gem);
    Lines next;
  } cases[] = {
      {"rider under the gem", [](Node& r, Node& g) { r.SetParent(g); }, {"rider stay", "gem stay"}},
      {"gem under a turned holder",
       [](Node&, Node& g) {
         // The holder is 40 away and turned, yet the contact lasts, so SetParent must keep the
         // gem's world pose rather than its local one.
         g.SetParent(SceneRoot().Child("row").At({0, 0, 40}).Turned(30));
       },
       {"rider stay", "gem stay"}},
      {"rider under a holder that then moves away",
       [](Node& r, Node&) {
         Node& board = SceneRoot().Child("board");
         r.SetParent(board);
         // Moving the board after it has become the parent carries the rider 5 up, past the 1.5 at
         // which they part.
         board.At({0, 5, 0});
       },
       {"rider end", "gem end"}},
  };
  for (const auto& [name, act, next] : cases) {
    SCOPED_TRACE(name);
    Reset();
    Node& gem = AddTarget();
    Node& rider = AddRider();
    Step();
    act(rider, gem);
    EXPECT_THAT(Step(), testing::ElementsAreArray(next));
  }
}

TEST_F(Volumes, NeedABodyAndNeverMeetFlatColliders) {
  AddTarget();
  Node& rider = Listen(SceneRoot().Child("rider").SphereVolume(0.5f)).node();
  // This flat trigger has a body and overlaps both volumes, so a missing body can't be the reason
  // for the silence.
  Listen(SceneRoot().Child("flat").BoxTrigger({2, 2}).WithBody());
  EXPECT_THAT(Step(), IsEmpty());
  rider.WithBody();
  EXPECT_THAT(Step(), ElementsAre("rider begin", "gem begin"));
}

TEST_F(Volumes, AContinuousBodyCannotStepThroughAThinObstacle) {
  // At 50 steps a second, a velocity of 100 moves the bullet 2 units a step, from z = 0 to z = 2.
  // The wall fills only 0.9 to 1.1, so neither end of the step touches it and the contact has to
  // come from the path between.
  const struct {
    const char* name;
    bool continuous;
    void (*move)(Body&);
    Lines lines;
  } cases[] = {
      {"by velocity",
       true,
       [](Body& b) { b.velocity = Vec3(0, 0, 100); },
       {"bullet begin", "wall begin", "bullet end", "wall end"}},
      {"by script",
       true,
       [](Body& b) { b.node().Add<Probe>().on["physics"] = [&b] {
                       b.node().At({0, 0, 2});
                     }; },
       {"bullet begin", "wall begin", "bullet end", "wall end"}},
      {"not continuous", false, [](Body& b) { b.velocity = Vec3(0, 0, 100); }, {}},
  };
  for (const auto& [name, continuous, move, lines] : cases) {
    SCOPED_TRACE(name);
    Reset();
    Listen(SceneRoot().Child("wall").At({0, 0, 1}).BoxVolume({4, 4, 0.2f}));
    Node& bullet = Listen(SceneRoot().Child("bullet").SphereVolume(0.1f).WithBody()).node();
    Body& body = bullet.Require<Body>();
    body.continuous = continuous;
    // A step at the origin gives the bullet a place to have come from before it moves.
    Step();
    move(body);
    Settle();
    // Two steps are joined because begin and end needn't fall in the same one.
    Lines heard = Step();
    const Lines after = Step();
    heard.insert(heard.end(), after.begin(), after.end());
    EXPECT_THAT(heard, testing::ElementsAreArray(lines));
    // The wall reports the bullet but doesn't stop it.
    EXPECT_GT(bullet.Position().z, 1.5f);
  }
}

TEST_F(Volumes, ABodyThatAppearsBeyondAnObstacleHasNotCrossedIt) {
  Listen(SceneRoot().Child("wall").At({0, 0, 1}).BoxVolume({4, 4, 0.2f}));
  // Had the path been taken from the origin to z = 5, it would cross the wall and the wall's probe
  // would report it.
  Node& bullet = SceneRoot().Child("bullet").At({0, 0, 5}).SphereVolume(0.1f).WithBody();
  bullet.Require<Body>().continuous = true;
  EXPECT_THAT(Step(), IsEmpty());
}

}  // namespace
