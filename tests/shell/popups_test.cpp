/*
 * Tries the pause, quit and exit popups together on one canvas, since all of them stop and restart
 * the same time scale. The tests open and close them by method, tap or back key, then check which
 * popup shows and whether the clock stands at 0 or 1. The exit popup also depends on a gate that
 * lets the back key through some three seconds after the start.
 */
#include "shell/scenes/popups.h"

#include "shell_test.h"

namespace shell {
namespace {

class PopupsTest : public ShellTest {
 protected:
  PopupsTest() {
    BuildCanvas([this](Node& canvas) {
      pause = AddPausePopup(canvas);
      plainPause = AddPauseBtnPopup(canvas, "Empty");
      quit = AddQuitPopup(canvas);
      exit = AddExitPopup(canvas);
    });
  }
  void OpenExitPopup() {
    PressKey(Key::Back);
    RunSeconds(0.3f);
    ASSERT_TRUE(Shows("ExitPopup"));
  }

  Ref<Pause> pause;
  Ref<PauseBtn> plainPause;
  Ref<QuitBtn> quit;
  Ref<Exit> exit;
};

TEST_F(PopupsTest, TheBackKeyWorksOnlyWhileTheGateIsOpen) {
  // The gate is still shut at 2.8 seconds and open at 3.1, which is why other tests here begin by
  // running 3.1 seconds.
  RunSeconds(2.8f);
  PressKey(Key::Back);
  PressKey(Key{'s'});  // a developer's key, which would keep the gate shut
  EXPECT_FALSE(Shows("ExitPopup"));
  RunSeconds(0.3f);
  OpenExitPopup();
  EXPECT_EQ(TimeScale(), 0);

  TapOn("No");
  EXPECT_EQ(TimeScale(), 1);
  RunSeconds(0.3f);
  Exit::CloseGate();
  // Once closed by CloseGate, the gate must not open again by the mere passing of time.
  RunSeconds(5);
  PressKey(Key::Back);
  EXPECT_FALSE(Shows("ExitPopup"));
}

TEST_F(PopupsTest, NoLeavesAPausedGamePaused) {
  RunSeconds(3.1f);
  // Each pair stops the game and resumes it, so one sequence serves three kinds of pause.
  const std::pair<Action, Action> pauses[] = {
      {Bind(*pause, &Pause::PauseClicked), Bind(*pause, &Pause::ResumeClick)},
      {Bind(*plainPause, &PauseBtn::PauseBtnMethod), Bind(*plainPause, &PauseBtn::Resume)},
      {Bind(*quit, &QuitBtn::QuitClicked), Bind(*quit, &QuitBtn::No)}};
  for (const auto& [stop, resume] : pauses) {
    stop();
    OpenExitPopup();
    // The back key is pressed again while the popup is open. A single No must still close it and
    // give back the scale of 0 found at the start, not 1.
    OpenExitPopup();
    exit->NoClick();
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows("ExitPopup"));
    EXPECT_EQ(TimeScale(), 0);
    resume();
    RunSeconds(1);
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST_F(PopupsTest, AQuickChangeOfMindCancelsThePendingStep) {
  RunSeconds(3.1f);
  const std::tuple<const char*, Action, Action> popups[] = {
      {"PausePopup", Bind(*pause, &Pause::PauseClicked), Bind(*pause, &Pause::ResumeClick)},
      {"PausePopup", Bind(*plainPause, &PauseBtn::PauseBtnMethod),
       Bind(*plainPause, &PauseBtn::Resume)},
      {"ExitPopup", Bind(*exit, &Exit::ExitClicked), Bind(*exit, &Exit::NoClick)}};
  for (const auto& [name, open, close] : popups) {
    SCOPED_TRACE(name);
    open();
    // Closed in the same frame as it was opened. A step left over from the opening must not stop
    // the clock or show the popup later.
    close();
    RunSeconds(1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Shows(name));

    open();
    RunSeconds(1);
    close();
    // Reopened 0.19 seconds after closing, the popup must stay: a step left over from the closing
    // would hide it or start the clock again.
    RunSeconds(0.19f);
    open();
    RunSeconds(1);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(Shows(name));
    // Leaves the clock running for the next popup, which expects the scale 1 after its first
    // close.
    close();
    RunSeconds(1);
  }
}

TEST_F(PopupsTest, PausesHomeButtonLeadsToARunningHub) {
  RunSeconds(3.1f);
  pause->PauseClicked();
  RunSeconds(0.5f);
  TapOn("Home");
  EXPECT_EQ(CurrentSceneName(), "ModeSelection");
  // The clock was stopped when Home was tapped, and a hub entered at scale 0 would stand still.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Exit::stopAtLoading);
  EXPECT_FALSE(Exit::stopExitPopUp);
}

TEST_F(PopupsTest, TheQuitPopupRespectsTheFoldOutsPause) {
  // The pause comes from outside the popup, so No may close the popup but must leave the clock
  // stopped.
  QuitBtn::SetPaused(true);
  quit->QuitClicked();
  RunSeconds(0.3f);
  TapOn("No");
  EXPECT_FALSE(Shows("QuitPopup"));
  EXPECT_EQ(TimeScale(), 0);
  quit->QuitClicked();
  TapOn("Yes");
  EXPECT_TRUE(game->HasQuit());
}

}  // namespace
}  // namespace shell
