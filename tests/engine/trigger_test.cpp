/*
 * Checks which nodes hear that trigger shapes begin, keep or stop touching, and in what order.
 * Probes note their node's name and the event in the journal; Step runs the next physics step and
 * takes the lines noted so far, so an expectation covers one step. A pair counts when at least one
 * side has a body and the two don't share one, and a body also hears for the shapes below it.
 * Several tests change a node inside a handler and check that begins and ends stay paired.
 */
#include "engine_test.h"

namespace {

class Triggers : public EngineTest {
 protected:
  Probe& Listen(Node& node) { return node.Add<Probe>().Reports(journal, {"begin", "stay", "end"}); }
  Probe& AddTool() { return Listen(canvas->Child("tool").BoxTrigger({10, 10}).WithBody()); }
  Probe& AddTarget(const char* name) { return Listen(canvas->Child(name).BoxTrigger({10, 10})); }

  // Runs up to and including the next physics step.
  Lines Step() {
    RunSteps();
    return journal.Take();
  }
};

TEST_F(Triggers, ShapesFollowThePoseAndNotThePicture) {
  // Each shapes a target; the tool's tip is a dot.
  const struct {
    const char* name;
    void (*shape)(Node&);
    // The dot has a radius of 1. The box reaches 10 up, so a dot at 9 touches and one at 12 does
    // not. The circle of 50 holds (34, 34), 48 away, but not (38, 38), 54 away. The scaled circle
    // reaches 20 * 2 = 40, the sign of the scale ignored.
    Vec2 inside, outside;
  } cases[] = {
      {"box",
       [](Node& n) {
         n.BoxTrigger({40, 20});
       },
       {19, 9},
       {19, 12}},
      {"circle", [](Node& n) { n.CircleTrigger(50); }, {34, 34}, {38, 38}},
      {"moved",
       [](Node& n) {
         n.At(200, 0).BoxTrigger({20, 20}, {0, 50});
       },
       {200, 50},
       {200, 0}},
      {"turned",
       [](Node& n) {
         n.Turned(45).BoxTrigger({200, 10});
       },
       {60, 60},
       {60, -60}},
      {"scaled",
       [](Node& n) {
         n.Scaled(3, 0.5f).BoxTrigger({20, 20});
       },
       {28, 0},
       {0, 8}},
      {"scaled circle", [](Node& n) { n.Scaled(-2, 2).CircleTrigger(20); }, {0, 38}, {0, 43}},
      {"mirrored",
       [](Node& n) {
         n.Scaled(-1, 1).BoxTrigger({20, 20}, {50, 0});
       },
       {-50, 0},
       {50, 0}},
      {"far in depth",
       [](Node& n) {
         n.At({0, 0, 900}).BoxTrigger({20, 20});
       },
       {0, 0},
       {15, 0}},
      {"unseen",
       [](Node& n) {
         n.BoxTrigger({20, 20}).image().SetEnabled(false);
       },
       {0, 0},
       {15, 0}},
  };
  for (const auto& [name, shape, inside, outside] : cases) {
    SCOPED_TRACE(name);
    Reset();
    shape(canvas->Sprite("target", "square"));
    Node& tip = Listen(canvas->Child("tip").CircleTrigger(1).WithBody()).node();
    tip.At(outside);
    EXPECT_THAT(Step(), IsEmpty());
    tip.At(inside);
    EXPECT_THAT(Step(), ElementsAre("tip begin"));
  }
}

TEST_F(Triggers, BothSidesHearBeginStayAndEnd) {
  Probe& germ = AddTarget("germ");
  Probe& tool = AddTool();
  EXPECT_THAT(Step(), ElementsAre("tool begin", "germ begin"));
  EXPECT_EQ(tool.touched.get(), &germ.node());
  EXPECT_EQ(germ.touched.get(), &tool.node());
  RunSeconds(1);
  // One second has 50 physics steps, with one stay in each.
  EXPECT_EQ(std::ranges::count(journal.Take(), "germ stay"), 50);
  tool.node().At(50, 0);
  EXPECT_THAT(Step(), ElementsAre("tool end", "germ end"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Triggers, TheSecondSideHearsWhateverTheFirstHandlerDoes) {
  const std::pair<const char*, void (*)(Node&)> acts[] = {
      {"disable", [](Node& n) { n.Require<Collider>().SetEnabled(false); }},
      {"hide", [](Node& n) { n.SetActive(false); }},
      {"destroy", [](Node& n) { n.Destroy(); }},
      {"re-parent", [](Node& n) { n.SetParent(SceneRoot().Child("closed").Hidden()); }}};
  for (const auto& [name, act] : acts) {
    for (const char* victim : {"tool", "germ"}) {
      SCOPED_TRACE(fmt::format("{} the {}", name, victim));
      Reset();
      AddTarget("germ");
      // Replaces the tool's own reports, so the germ alone is heard. It must hear begin and end in
      // this step even when it is the one destroyed.
      AddTool().on = {{"begin", [&, act = act] { act(*FindNode(victim)); }}};
      EXPECT_THAT(Step(), ElementsAre("germ begin", "germ end"));
      EXPECT_THAT(Step(), IsEmpty());
    }
  }
}

TEST_F(Triggers, NoListenerHearsAnEndBeforeItsBegin) {
  AddTarget("germ");
  Node& tool = Listen(canvas->Child("tool").WithBody()).node();
  Node& tip = tool.Child("tip").BoxTrigger({10, 10});
  // Added before the tip's listener, so it switches the shape off while the other begins are still
  // due. They are delivered all the same, each with its end right behind.
  tip.Add<Probe>().on["begin"] = [&] { tip.Require<Collider>().SetEnabled(false); };
  Listen(tip);
  EXPECT_THAT(Step(), ElementsAre("tip begin", "tip end", "tool begin", "tool end", "germ begin",
                                  "germ end"));
}

TEST_F(Triggers, AToolThatSwitchesOffAtItsFirstContactTakesOnlyOneTarget) {
  AddTarget("first");
  AddTarget("second");
  Probe& tool = AddTool();
  tool.on = {{"begin", [&] { tool.node().Require<Collider>().SetEnabled(false); }}};
  // Both targets overlap the tool, but the second contact does not begin once the shape is off.
  EXPECT_THAT(Step(), ElementsAre("first begin", "first end"));
}

TEST_F(Triggers, SwitchingOffEndsContactsInThatCallAndOnAgainBeginsAnew) {
  const std::function<void(Node&, bool)> switches[] = {
      [](Node& n, bool on) { n.SetActive(on); },
      [](Node& n, bool on) { n.Require<Collider>().SetEnabled(on); }};
  Node& germ = AddTarget("germ").node();
  AddTool();
  Step();
  for (const auto& set : switches) {
    set(germ, false);
    // No step has run since the switch, so the ends come from within the call; a begin waits for
    // the next step.
    EXPECT_THAT(journal.Take(), ElementsAre("tool end", "germ end"));
    set(germ, true);
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_THAT(Step(), ElementsAre("tool begin", "germ begin"));
  }
}

TEST_F(Triggers, APairNeedsABodyAndABodyHearsItsChildrenButNeverTouchesItself) {
  AddTarget("germ");
  Node& tool = Listen(canvas->Child("tool")).node();
  Listen(tool.Child("tip").BoxTrigger({10, 10}, {8, 0}));
  // The handle covers 11 to 21 and the tip 3 to 13, so they overlap, while the germ ends at 5 and
  // meets the tip alone. Tip and handle share the tool's body and stay silent to each other.
  tool.Child("handle").BoxTrigger({10, 10}, {16, 0});
  EXPECT_THAT(Step(), IsEmpty());
  tool.WithBody();
  EXPECT_THAT(Step(), ElementsAre("tip begin", "tool begin", "germ begin"));
}

TEST_F(Triggers, AToolParentedToItsTargetStaysInContact) {
  Node& germ = AddTarget("germ").node();
  Probe& tool = AddTool();
  // Replaces the begin report alone, so later stays are still noted. The germ has no body, so the
  // tool's own body still makes them a pair after the move.
  tool.on["begin"] = [&] { tool.node().SetParent(germ); };
  EXPECT_THAT(Step(), ElementsAre("germ begin"));
  EXPECT_THAT(Step(), ElementsAre("tool stay", "germ stay"));
}

// A trigger answers to the nearest body above it, wherever it has been moved since.
TEST_F(Triggers, ATriggerMovedUnderTheBodyItTouchesNoLongerTouchesIt) {
  Node& first = canvas->Child("first").WithBody();
  Node& second = canvas->Child("second").WithBody();
  Node& tip = Listen(first.Child("tip").BoxTrigger({10, 10})).node();
  Listen(second.Child("pad").BoxTrigger({10, 10}));
  EXPECT_THAT(Step(), testing::UnorderedElementsAre("tip begin", "pad begin"));
  // Tip and pad now answer to the same body, which ends their contact.
  tip.SetParent(second);
  EXPECT_THAT(Step(), testing::UnorderedElementsAre("tip end", "pad end"));
}

}  // namespace
