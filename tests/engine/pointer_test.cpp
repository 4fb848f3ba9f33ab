/*
 * Checks which node receives a press, drag, tap or hover, and in what order its events come.
 * Listen makes a node write its events to the journal, and tests compare that list after moving a
 * simulated pointer. Taking from the journal empties it, so early entries are taken and discarded
 * before the step that matters. Direct calls on game->input gather several inputs into one frame.
 * Keys are covered too, through their pressed, held and released states.
 */
#include "engine_test.h"

namespace {

class Pointer : public EngineTest {
 protected:
  // Notes presses and drags; hovering only when asked.
  Node& Listen(Node& node, bool hovering = false) {
    PointerEvents& events = node.Pointer();
    const auto note = [&](Event& event, const char* what) {
      event.Add(journal.Noting(node.name + " " + what));
    };
    note(events.onDown, "down");
    note(events.onUp, "up");
    note(events.onClick, "click");
    note(events.onBeginDrag, "begin");
    note(events.onDrag, "drag");
    note(events.onEndDrag, "end");
    if (hovering) {
      note(events.onEnter, "enter");
      note(events.onExit, "exit");
    }
    return node;
  }
  Node& AddSquare(const char* name) { return Listen(canvas->Sprite(name, "square")); }
};

TEST_F(Pointer, TheTopmostThingThatTakesThePointerGetsIt) {
  // The press lands at (45, 45). Turning the square by 45 degrees puts that point, 63.6 from the
  // centre, straight out from a flat side, and a pivot at (1, 1) moves the square down and left of
  // it. A mask of 95 reaches 47.5 from its centre and so includes the point; one of 60 reaches 30.
  const struct {
    const char* name;
    void (*change)(Node& top);
    const char* winner;
  } cases[] = {
      {"later in the tree", [](Node&) {}, "top"},
      {"whatever its depth",
       [](Node& n) {
         n.At({0, 0, 500});
       },
       "top"},
      {"mirrored", [](Node& n) { n.Scaled(-1, 1); }, "top"},
      {"sent to the back", [](Node& n) { n.Parent()->SetSiblingIndex(0); }, "below"},
      {"turned away", [](Node& n) { n.Turned(45); }, "below"},
      {"pivoted away",
       [](Node& n) {
         n.image().SetPivot({1, 1});
       },
       "below"},
      {"of no size", [](Node& n) { n.Scaled(0); }, "below"},
      {"hidden", [](Node& n) { n.SetActive(false); }, "below"},
      {"decoration", [](Node& n) { n.image().takesPointer = false; }, "below"},
      {"disabled image", [](Node& n) { n.image().SetEnabled(false); }, "below"},
      {"faded out", [](Node& n) { n.image().CrossFadeAlpha(0, 0); }, "below"},
      {"unseen hit area",
       [](Node& n) {
         n.WithHitArea({96, 96}).image().SetEnabled(false);
       },
       "top"},
      {"in a faded group", [](Node& n) { n.Parent()->Add<CanvasGroup>(0.f); }, "below"},
      {"in a deaf group", [](Node& n) { n.Parent()->Add<CanvasGroup>().takesPointer = false; },
       "below"},
      {"inside a mask", [](Node& n) { n.Parent()->Add<RectMask>(Vec2(95)); }, "top"},
      {"outside a mask", [](Node& n) { n.Parent()->Add<RectMask>(Vec2(60)); }, "below"},
  };
  for (const auto& [name, change, winner] : cases) {
    Reset();
    AddSquare("below");
    // The top square has a holder of its own, so a case can reorder, fade or mask the parent
    // without touching the square below.
    change(Listen(canvas->Child("holder").Sprite("top", "square")));
    Press(Pixel(45, 45));
    EXPECT_THAT(journal.Take(), ElementsAre(winner + std::string(" down"))) << name;
  }
}

TEST_F(Pointer, EventsBubbleToTheNearestHandlerAndReachItsListenersInOrder) {
  // Outer and panel both listen, yet just the panel is noted: an event stops at the nearest node
  // with a handler.
  Node& panel = Listen(Listen(canvas->Child("outer")).Child("panel"));
  panel.Pointer().onClick.Add(journal.Noting("second listener"));
  panel.Sprite("icon", "square").image().takesPointer = true;
  Tap(Pixel(0, 0));
  EXPECT_THAT(journal.Take(),
              ElementsAre("panel down", "panel up", "panel click", "second listener"));

  // The cover has no listener on it or above it but still takes the pointer, so nothing falls
  // through to the panel.
  canvas->Sprite("cover", "square").image().takesPointer = true;
  Tap(Pixel(0, 0));
  EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(Pointer, ADragBeginsPastTheThresholdAndReportsOnceAFrameOnlyOnMovement) {
  AddSquare("it");
  Press(Pixel(0, 0));
  // (2, 2) is within the threshold, while 20 pixels are past it; the five still frames after that
  // add no further drag.
  MovePointer(Pixel(2, 2));
  EXPECT_THAT(journal.Take(), ElementsAre("it down"));
  MovePointer(Pixel(20, 0));
  RunFrames(5);
  EXPECT_THAT(journal.Take(), ElementsAre("it begin", "it drag"));
  // Two moves in one frame give a single drag, and the position read is the later one. A release
  // after a drag brings up, then end, and no click.
  game->input.Move(Pixel(100, 0));
  MovePointer(Pixel(200, 0));
  EXPECT_THAT(PointerPosition(), IsNear(Pixel(200, 0)));
  Release();
  EXPECT_THAT(journal.Take(), ElementsAre("it drag", "it up", "it end"));
}

TEST_F(Pointer, AWholeFlickWithinOneFrameIsDelivered) {
  AddSquare("it");
  game->input.Press(Pixel(0, 0));
  game->input.Release(Pixel(200, 0));
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("it down", "it begin", "it drag", "it up", "it end"));
  // Both edges belong to the frame that handled them, so the pointer counts as pressed and
  // released but not held.
  EXPECT_TRUE(PointerPressed() && PointerReleased() && !PointerHeld());
  RunFrames(1);
  EXPECT_FALSE(PointerPressed() || PointerReleased());
}

TEST_F(Pointer, ThePressedNodeKeepsThePointerUntilItIsDestroyed) {
  const Lines kept = {"it begin", "it drag", "it up", "it end"};
  const std::pair<void (*)(Node&), Lines> cases[] = {
      {[](Node& n) { n.SetActive(false); }, kept},
      {[](Node& n) { n.image().SetEnabled(false); }, kept},
      {[](Node& n) { n.SetParent(SceneRoot().Child("hand")); }, kept},
      {[](Node& n) { n.Destroy(); }, {}}};
  for (const auto& [change, expected] : cases) {
    Reset();
    // The bystander lies where the pointer ends up; if the press were handed on, its name would
    // appear in the journal.
    AddSquare("bystander").At(200, 0);
    Node& node = AddSquare("it");
    Press(Pixel(0, 0));
    change(node);
    RunFrames(1);
    journal.Take();
    MovePointer(Pixel(200, 0));
    Release();
    EXPECT_EQ(journal.Take(), expected);
  }
}

TEST_F(Pointer, EnterAndExitReachOtherNodesDuringADrag) {
  AddSquare("wire");
  Listen(canvas->Sprite("socket", "square").At(200, 0), true);
  Press(Pixel(0, 0));
  MovePointer(Pixel(100, 0));
  journal.Take();
  // The socket is entered and left while the wire holds the drag, and in each frame the drag is
  // noted before the hover event.
  MovePointer(Pixel(200, 0));
  MovePointer(Pixel(300, 0));
  EXPECT_THAT(journal.Take(), ElementsAre("wire drag", "socket enter", "wire drag", "socket exit"));
}

TEST_F(Pointer, LosingFocusLetsGoWithNoClick) {
  AddSquare("it");
  AddProbe().Reports(journal, {"blur"});
  Press(Pixel(0, 0));
  MovePointer(Pixel(20, 0));
  journal.Take();
  game->SetFocus(false);
  RunFrames(1);
  EXPECT_FALSE(PointerHeld());
  // Losing focus has already ended the press, so this release adds nothing.
  Release();
  EXPECT_THAT(journal.Take(), ElementsAre("it up", "it end", "probe blur"));
}

TEST_F(Pointer, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  AddSquare("below");
  Button& button = canvas->Sprite("button", "square").Add<Button>();
  button.onClick.Add(journal.Noting("clicked"));
  Settle();
  // A slide of 30 ends on the button and still clicks, as no node above the button handles drags;
  // one of 200 ends off it and does not.
  for (const float slideTo : {30.f, 200.f}) {
    Press(Pixel(0, 0));
    EXPECT_TRUE(button.IsPressed());
    MovePointer(Pixel(slideTo, 0));
    Release();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(journal.Take().size(), slideTo < 50 ? 1u : 0u);
  }
  // The button refuses the click but still covers the square below, which stays silent.
  button.interactable = false;
  Tap(Pixel(0, 0));
  EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(Pointer, DraggingAStripByOneOfItsButtonsIsNoClick) {
  // The strip handles drags, so the 30 pixel slide that clicks a lone button becomes a drag here.
  // The strip hears no down or up, since the button takes those itself.
  Node& strip = Listen(canvas->Child("strip"));
  strip.Sprite("button", "square").Add<Button>().onClick.Add(journal.Noting("clicked"));
  Settle();
  Press(Pixel(0, 0));
  MovePointer(Pixel(30, 0));
  Release();
  EXPECT_THAT(journal.Take(), ElementsAre("strip begin", "strip drag", "strip end"));
}

TEST_F(Pointer, AKeyLastsOneFrameAndDebugKeysNeedTheirOption) {
  for (const bool debugKeys : {false, true}) {
    GameConfig config = Config();
    config.debugKeys = debugKeys;
    Reset(config);
    PressKey(Key{'s'});
    EXPECT_TRUE(KeyPressed(Key{'s'}));
    EXPECT_FALSE(KeyPressed(Key::Back));
    // KeyPressed sees the press under either setting; the option governs DebugKeyPressed alone.
    EXPECT_EQ(DebugKeyPressed('s'), debugKeys);
    RunFrames(1);
    EXPECT_FALSE(KeyPressed(Key{'s'}));
  }
}

// A keyboard's key is held from its press to its release; a key pressed and released within a
// frame is both at once, and held in none. Losing focus lets go of a key without a release.
TEST_F(Pointer, AKeyIsHeldUntilItComesUp) {
  KeyDown(Key::Right);
  EXPECT_TRUE(KeyPressed(Key::Right) && KeyHeld(Key::Right));
  EXPECT_FALSE(KeyReleased(Key::Right));
  RunFrames(2);
  EXPECT_TRUE(KeyHeld(Key::Right) && !KeyPressed(Key::Right));
  KeyUp(Key::Right);
  EXPECT_TRUE(KeyReleased(Key::Right) && !KeyHeld(Key::Right));
  RunFrames(1);
  EXPECT_FALSE(KeyReleased(Key::Right));
  // A release of a key that was not down is ignored.
  KeyUp(Key::Left);
  EXPECT_FALSE(KeyReleased(Key::Left));

  PressKey(Key::Left);
  EXPECT_TRUE(KeyPressed(Key::Left) && KeyReleased(Key::Left));
  EXPECT_FALSE(KeyHeld(Key::Left));

  KeyDown(Key::Left);
  game->SetFocus(false);
  RunFrames(1);
  EXPECT_FALSE(KeyHeld(Key::Left) || KeyReleased(Key::Left));
}

}  // namespace

namespace {

TEST_F(Pointer, EachPressOfAFingerEntersWhatItLandsOnAndLiftingItLeaves) {
  Node& pad = Listen(canvas->Sprite("pad", "square"), true);
  const Vec2 on = PixelOf(pad);
  Tap(on);
  // Nothing moves between the taps, yet the second enters again, because lifting the finger left
  // the pad.
  Tap(on);
  EXPECT_THAT(journal.Take(),
              ElementsAre("pad enter", "pad down", "pad up", "pad click", "pad exit", "pad enter",
                          "pad down", "pad up", "pad click", "pad exit"));
}

}  // namespace
