/*
 * Tests the shared interface pieces by building each on a fresh canvas and driving it with
 * simulated taps, holds and game time. Clicks are counted through references to locals, so those
 * locals must outlive the built nodes' callbacks. Several tests first show that a press lands, or
 * does not, and then change one state and press again.
 */
#include "kit/kit.h"

#include "support/game_test.h"

namespace {

class Kit : public GameTest {
 protected:
  // A button on a canvas of its own, counting its clicks.
  Node& CountingButton(const char* name, int& clicks) {
    Node* button = nullptr;
    // The builder has to run before BuildCanvas returns, since the pointer it fills is
    // dereferenced right after.
    BuildCanvas([&](Node& canvas) {
      button = &kit::PictureButton(canvas, name, "kit/spark");
      kit::OnClick(*button).Add([&clicks] { ++clicks; });
    });
    return *button;
  }
};

TEST_F(Kit, ButtonGivesWayUnderTheFingerEvenWhilePaused) {
  int clicks = 0;
  Node* button = &CountingButton("Small", clicks);
  // With game time stopped, the give of the button has to run on unscaled time to show within five
  // frames.
  SetTimeScale(0);

  Press(PixelOf(*button) + Vec2(47, -47));  // well outside the picture
  RunFrames(5);
  EXPECT_LT(kit::FaceOf(*button).LocalScale().x, 1);
  // Just the face shrinks; the button's own node keeps its scale.
  EXPECT_EQ(button->LocalScale().x, 1);
  Release();
  RunFrames(5);
  EXPECT_EQ(kit::FaceOf(*button).LocalScale().x, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, CoversSwallowThePointerToTheCornersOfEitherCanvas) {
  const std::function<Node&(Node&)> covers[] = {
      [](Node& canvas) -> Node& { return kit::LoadingPanel(canvas); },
      [](Node& canvas) -> Node& {
        return kit::QuestionPopup(canvas, "Exit", "Exit", "Sure?").root;
      },
      [](Node& canvas) -> Node& { return kit::LevelCompletePanel(canvas, 1).root; },
  };
  for (const Vec2 size : {Vec2(720, 1280), Vec2(1080, 1920)}) {
    for (const auto& build : covers) {
      Restart(Config());
      Node* cover = nullptr;
      int clicks = 0;
      Build([&](Scene& scene) {
        Node& canvas = kit::Canvas(scene, size);
        // The button behind fills the canvas and is added before the cover, so the cover lies over
        // it.
        kit::OnClick(kit::BlankButton(canvas, "Behind", size)).Add([&] { ++clicks; });
        cover = &build(canvas);
      });
      // This tap comes while the cover is still hidden and proves that the corner reaches the
      // button. Without it, the later count of 1 would say nothing about the cover.
      Tap(Vec2(2, 2));
      EXPECT_EQ(clicks, 1);
      cover->SetActive(true);
      Tap(Vec2(2, 2));
      // Taps are in screen pixels, so the same far corner serves both canvas sizes.
      Tap(Vec2(718, 1278));
      EXPECT_EQ(clicks, 1);
    }
  }
}

TEST_F(Kit, SpeechShrinksOnlyWhileItsWordsAreTooWideOrTooTall) {
  Text* words = nullptr;
  BuildCanvas([&](Node& canvas) { words = &kit::Speech(canvas, "", 40, {300, 110}); });
  // The bubble is 300 by 110 for words of size 40: two short lines fit, a third is too tall, and
  // one long line is too wide. Empty words have no extent to scale by and must keep their size.
  const std::pair<const char*, bool> cases[] = {
      {"Much too long a line for so small a bubble", true},
      {"Open wide\nand say aah!", false},
      {"One\ntwo\nthree", true},
      {"", false}};
  // One Text serves the whole table, so a shrink from one case must be undone for the next.
  for (const auto& [text, shrinks] : cases) {
    words->text = text;
    RunFrames(1);
    EXPECT_EQ(words->node().LocalScale().x < 1, shrinks) << text;
    // With the check above, words that fit must have a scale of exactly 1; a NaN would pass that
    // check but fails here.
    EXPECT_LE(words->node().LocalScale().x, 1) << text;
  }
}

TEST_F(Kit, GuideHandLeadsFromToolToTargetAndHidesFromAFinger) {
  Node *hand = nullptr, *tool = nullptr, *target = nullptr;
  BuildCanvas([&](Node& canvas) {
    tool = &canvas.Child("Tool").At(-200, -400);
    target = &canvas.Child("Target").At(100, 200);
    kit::GuideHand& guide = kit::Guide(canvas);
    guide.nextMove = [&] { return kit::GuideHand::Move{tool, target}; };
    hand = &guide.node().ChildAt(0);
  });
  const auto pointsAt = [&](Node* place) {
    // The returned predicate outlives this call, so it copies place, while hand is a local of the
    // test and can be held by reference.
    return [&, place] {
      return hand->IsActive() && glm::distance(PixelOf(*hand), PixelOf(*place)) < 1;
    };
  };
  // Ending on the tool again shows that the move repeats after reaching the target.
  for (Node* place : {tool, target, tool}) EXPECT_TRUE(RunUntil(pointsAt(place), 2));
  // The finger is never lifted, so the hand must still be hidden after two seconds, long enough
  // for it to have reached either place.
  Press({10, 10});
  RunSeconds(2);
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(Kit, LevelCardOpensThroughItsSecondChildAndItsButton) {
  Node* card = nullptr;
  int clicks = 0;
  BuildCanvas([&](Node& canvas) {
    card = &kit::LevelCard(canvas, 2, "kit/heart", {.locked = true});
    kit::OnClick(*card).Add([&] { ++clicks; });
  });
  ASSERT_EQ(card->ChildAt(1).name, "Lock");
  EXPECT_TRUE(card->ChildAt(1).IsActive());
  Tap(*card);
  EXPECT_EQ(clicks, 0);

  // The lock's picture and the button's interactable flag are separate states, and opening a card
  // sets both.
  card->ChildAt(1).SetActive(false);
  card->Require<Button>().interactable = true;
  Tap(*card);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, LevelCompleteButtonsCannotBePressedUntilTheyPopIn) {
  std::optional<kit::LevelCompleteParts> parts;
  BuildCanvas([&](Node& canvas) { parts.emplace(kit::LevelCompletePanel(canvas, 3)); });
  std::string pressed;
  for (Node* button : {&parts->video, &parts->home, &parts->done}) {
    kit::OnClick(*button).Add([&pressed, button] { pressed += button->name; });
  }
  // Each call clears the record, gives the buttons half a second to settle and taps them in a
  // fixed order, so the string tells which ones took the press.
  const auto pressAll = [&] {
    pressed.clear();
    RunSeconds(0.5f);
    for (Node* button : {&parts->video, &parts->home, &parts->done}) Tap(*button);
    return pressed;
  };
  EXPECT_EQ(&parts->root.ChildAt(1), &parts->panel);

  parts->root.SetActive(true);
  EXPECT_EQ(pressAll(), "Video");
  // Showing the panel does not bring in Home and Done; they take presses after their pop-ins are
  // enabled separately.
  parts->homePopIn.SetEnabled(true);
  parts->donePopIn.SetEnabled(true);
  EXPECT_EQ(pressAll(), "VideoHomeDone");
}

// A hold counts again from its latest start, and one ended shut stays shut when it would have run
// out: a panel that fades away while held must not catch presses at alpha nought.
TEST_F(Kit, HeldButtonsTakePressesOnlyOnceTheirLatestHoldRunsOut) {
  int clicks = 0;
  Node* button = &CountingButton("Next", clicks);
  // The count is cleared after the wait, so the result is 1 if this one tap got through and 0 if
  // not.
  const auto pressesAfter = [&](float seconds) {
    RunSeconds(seconds);
    clicks = 0;
    Tap(*button);
    return clicks;
  };
  kit::PressHold::Hold(*button, 1);
  EXPECT_EQ(pressesAfter(0.5f), 0);
  // Restarted at 0.5 s, the hold now ends at 1.5 s. The tap at 1.2 s is past the first end but
  // must fail; the one at 1.7 s goes through.
  kit::PressHold::Hold(*button, 1);
  EXPECT_EQ(pressesAfter(0.7f), 0) << "the first hold's end let presses through";
  EXPECT_EQ(pressesAfter(0.5f), 1);

  kit::PressHold::Hold(*button, 1);
  kit::PressHold::End(*button, false);
  EXPECT_EQ(pressesAfter(1.5f), 0);
  kit::PressHold::End(*button, true);
  EXPECT_EQ(pressesAfter(0), 1);
}

// A child tapping on and on to play, who has not looked up at the panel, is not taken for one
// pressing its button: a hold with a quiet time lasts until the taps have stopped for that long.
TEST_F(Kit, AHoldWithAQuietTimeLastsWhileTheTapsGoOn) {
  int clicks = 0;
  Node* button = &CountingButton("Next", clicks);
  // The hold lasts at least 1 s and needs 0.6 s without taps. Eight taps 0.3 s apart run to about
  // 2.4 s, well past the minimum, yet none leaves a long enough gap.
  kit::PressHold::Hold(*button, 1, 0.6f);
  for (int tap = 0; tap < 8; ++tap) {
    RunSeconds(0.3f);
    Tap(*button);
  }
  EXPECT_EQ(clicks, 0) << "a tap of the run went on to press the button";
  // A gap of 0.4 s is too short, and this tap starts the quiet time over, so the next wait of 0.7
  // s has to cover it alone.
  RunSeconds(0.4f);
  Tap(*button);
  EXPECT_EQ(clicks, 0) << "the button opened before the taps had stopped for long enough";
  RunSeconds(0.7f);
  Tap(*button);
  EXPECT_EQ(clicks, 1) << "the button stayed shut once the taps had stopped";

  // Ended shut, it stays shut however long the pointer rests.
  kit::PressHold::Hold(*button, 0.2f, 0.3f);
  kit::PressHold::End(*button, false);
  clicks = 0;
  RunSeconds(1);
  Tap(*button);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
