/*
 * Drives a small node tree frame by frame and checks when components are created, enabled,
 * started, updated and destroyed, and how nodes are found, moved and placed. Probes write their
 * callbacks into a shared journal as "name event". Take hands over what has gathered and leaves
 * the journal empty, so a later expectation lists only what happened since the one before. A
 * separate last test covers listeners leaving an event.
 */
#include "engine_test.h"

namespace {

using Nodes = EngineTest;

// "update" is left out, so tests that run several frames can ask for it with a second Reports.
const Lines kLife = {"create", "enable", "start", "disable", "destroy"};

// Each stage passes over the whole tree, parent before child, before the next begins, so a create
// can rely on everything the builder wired.
TEST_F(Nodes, EveryCreateComesAfterTheWiringAndBeforeAnyStart) {
  BuildCanvas([&](Node& root) {
    Node& parent = root.Child("parent");
    parent.Add<Probe>().Reports(journal, kLife);
    parent.Child("child").Add<Probe>().Reports(journal, kLife);
    parent.SetActive(true);
    journal.Note("wired");
  });
  EXPECT_THAT(journal.Take(), ElementsAre("wired", "parent create", "child create", "parent enable",
                                          "child enable", "parent start", "child start"));
}

TEST_F(Nodes, AHiddenNodeSleepsUntilShownAndIsCreatedAndStartedOnce) {
  Node& parent = canvas->Child("parent").Hidden();
  parent.Child("it").Add<Probe>().Reports(journal, kLife).Reports(journal, {"update"});
  RunFrames(2);
  EXPECT_THAT(journal.Take(), IsEmpty());

  // Showing the parent creates and enables inside the call itself; start waits for the next frame,
  // just ahead of the first update.
  parent.SetActive(true);
  EXPECT_THAT(journal.Take(), ElementsAre("it create", "it enable"));
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("it start", "it update"));

  parent.SetActive(false);
  RunFrames(1);
  parent.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("it disable", "it enable", "it update"));
}

TEST_F(Nodes, ADisabledComponentIsCreatedButStartsOnlyOnceEnabled) {
  Probe& probe = canvas->Child("it").Add<Probe>().Reports(journal, kLife);
  // Comes before the first frame, so the probe is created without being enabled; otherwise "it
  // enable" would be reported too.
  probe.SetEnabled(false);
  RunFrames(2);
  EXPECT_THAT(journal.Take(), ElementsAre("it create"));
  probe.SetEnabled(true);
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("it enable", "it start"));
}

TEST_F(Nodes, WhatAnUpdateAddsIsStartedInThatFrameAndUpdatedFromTheNext) {
  Probe& maker = AddProbe();
  maker.on["update"] = [&] {
    canvas->Child("new").Add<Probe>().Reports(journal, {"create", "start", "update"});
    // Without this the second frame would make another probe, and its create and start would join
    // the journal.
    maker.SetEnabled(false);
  };
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("new create", "new start"));
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("new update"));
}

TEST_F(Nodes, FindingSeesActiveNodesInTreeOrder) {
  const auto add = [](Node& parent) -> Node& {
    return parent.Child("germ").Tagged("Germ").Add<Probe>().node();
  };
  Node& hidden = add(canvas->Child("closed").Hidden());
  Node& shelf = canvas->Child("shelf");
  // Added before `first`, yet the shelf stands ahead of it under the canvas, so tree order and
  // order of creation differ here.
  Node& last = add(*canvas);
  Node& first = add(shelf);

  EXPECT_EQ(FindNode("germ"), &first);
  EXPECT_EQ(FindTagged("Germ"), &first);
  EXPECT_THAT(FindAll<Probe>(), ElementsAre(first.Get<Probe>(), last.Get<Probe>()));
  shelf.SetActive(false);
  EXPECT_EQ(Find<Probe>(), last.Get<Probe>());
  EXPECT_EQ(FindNode("closed"), nullptr);
  // Get on a node already in hand ignores activity, unlike the finders.
  EXPECT_NE(hidden.Get<Probe>(), nullptr);
}

TEST_F(Nodes, DestructionWaitsForTheFramesEndAndEmptiesEveryRef) {
  const Ref<Node> parent = canvas->Child("parent");
  const Ref<Probe> below = parent->Child("below").Add<Probe>();
  const Ref<Probe> lone = AddProbe("lone");
  const Ref<Node> later = lone->node();
  below->Reports(journal, {"late", "disable", "destroy"});
  lone->Reports(journal, {"destroy"});

  // Repeated calls, and one on a child of a parent already going, must still give a single destroy
  // each. "below late" shows that the doomed probe lives out its frame.
  parent->Destroy();
  parent->Destroy();
  below->Destroy();
  lone->Destroy();
  later->Destroy(0.1f);
  EXPECT_TRUE(parent && below && lone);
  RunFrames(1);
  EXPECT_FALSE(parent || below || lone);
  EXPECT_THAT(journal.Take(),
              ElementsAre("below late", "below disable", "below destroy", "lone destroy"));
  // Destroying `lone` took only the component; its node waits for its own delay. The frame already
  // run counts towards the 0.1 seconds, so five more make six.
  EXPECT_EQ(later->Get<Probe>(), nullptr);
  EXPECT_EQ(FramesUntil([&] { return !later; }), 5);
}

TEST_F(Nodes, FollowingAnEmptyRefCostsOnlyThatHandler) {
  const Ref<Node> gone = canvas->Child("gone");
  const Action bound = Bind(*gone, [this](Node&) { journal.Note("bound call"); });
  gone->Destroy();
  RunFrames(1);

  AddProbe("careless").on["update"] = [&] { gone->SetActive(true); };
  AddProbe("next").Reports(journal, {"update"});
  // The action finds its node gone and does nothing, without logging an error. Following the empty
  // ref in "careless" does log one, and "next" still gets its update.
  bound();
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("next update"));
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("careless")));
}

TEST_F(Nodes, ReparentingKeepsTheWorldPoseAndAppendsLast) {
  struct Pose {
    const char* name;
    Vec3 degrees, scale;
  };
  const Pose poses[] = {{"plain", {}, {1, 1, 1}},
                        {"turned and enlarged", {0, 0, 130}, {2, 2, 2}},
                        {"mirrored by scale", {0, 0, 20}, {-1, 1, 1}},
                        {"upside down", {}, {0.5f, -0.5f, 1}},
                        {"mirrored by turning", {0, 180, 15}, {1, 1, 1}},
                        {"with no depth", {}, {1.2f, 1.2f, 0}}};
  const auto holder = [this](const Pose& pose, float x) -> Node& {
    Node& node = canvas->Child(pose.name).At(x, 70);
    node.SetLocalRotation(pose.degrees);
    node.SetLocalScale(pose.scale);
    node.Child("sibling");
    return node;
  };
  for (const Pose& from : poses) {
    for (const Pose& to : poses) {
      SCOPED_TRACE(fmt::format("{} to {}", from.name, to.name));
      Node& tool = holder(from, -100).Child("tool").At(30, -40).Turned(25).Scaled(1.5f, 0.8f);
      const Affine before = tool.ToScreen();
      tool.SetParent(holder(to, 200));
      // Three points not on one line fix an affine map, so these cover position, turn, scale and
      // mirroring for all 36 pairs.
      for (const Vec2 point : {Vec2(0, 0), Vec2(50, 0), Vec2(0, 50)}) {
        EXPECT_THAT(tool.ToScreen()(point), IsNear(before(point)));
      }
      // The holder's own "sibling" already has index 0.
      EXPECT_EQ(tool.SiblingIndex(), 1);
    }
  }
}

TEST_F(Nodes, AParentOfNoSizeLeavesItsChildUsable) {
  Node& popup = canvas->Child("popup").At(10, 20).Scaled(0);
  Node& tool = canvas->Child("tool").At(50, 60);
  // A scale of zero cannot be inverted, so (50, 60) cannot be kept. The tool falls on the popup's
  // own point and is at (10, 20) once back on the canvas.
  tool.SetParent(popup);
  tool.SetPosition(tool.Position());
  popup.Scaled(1);
  tool.SetParent(*canvas);
  EXPECT_THAT(tool.LocalPosition(), IsAt(10, 20));
  EXPECT_THAT(tool.LocalScale(), IsAt(1, 1));
}

TEST_F(Nodes, ANodeTakesOnItsNewParentsActivityAndCannotGoUnderItself) {
  Node& node = AddProbe("it").Reports(journal, kLife).node();
  // No frame runs between the moves, so both reports come from within SetParent.
  node.SetParent(canvas->Child("closed").Hidden());
  node.SetParent(*canvas);
  EXPECT_THAT(journal.Take(), ElementsAre("it disable", "it enable"));

  // The argument first makes a child of the node, so the move would close a loop; it is refused
  // with one logged error.
  node.SetParent(node.Child("child"));
  EXPECT_EQ(node.Parent(), canvas.get());
  EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

TEST_F(Nodes, CanvasesOfEitherSizeFillTheScreenAndHalfATurnAboutYMirrors) {
  // (540, 960) is half of each side from the middle, hence the corner; scaled by 2/3, 1080 by 1920
  // becomes 720 by 1280.
  Build([](Scene& scene) { scene.Canvas({1080, 1920}).Child("corner").At(540, 960); });
  EXPECT_THAT(PixelOf(*FindNode("corner")), IsAt(720, 1280));

  Node& face = canvas->Child("face");
  face.SetLocalRotation({0, 180, 0});
  EXPECT_THAT(PixelOf(face.Child("ear").At(100, 30)), IsNear(Pixel(-100, 30)));
}

}  // namespace

namespace {

TEST(Events, AListenerCanLeaveAndTheOthersKeepTheirOrder) {
  std::vector<int> heard;
  Event event;
  event.Add([&] { heard.push_back(1); });
  const Event::Listener second = event.Add([&] { heard.push_back(2); });
  event.Add([&] { heard.push_back(3); });
  event.Raise();
  event.Remove(second);
  // Removal by position would take out the third listener here.
  event.Remove(second);  // once gone, it stays gone
  event.Raise();
  EXPECT_THAT(heard, ElementsAre(1, 2, 3, 1, 3));
}

}  // namespace
