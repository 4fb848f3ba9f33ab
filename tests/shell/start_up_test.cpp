#include "shell/screens/splash_manager.h"
#include "shell/sound/sound_controller.h"
#include "shell_test.h"

namespace shell {
namespace {

using StartUpTest = ShellTest;

TEST_F(StartUpTest, OnlyTheFirstLaunchSwitchesTheSoundOn) {
  for (const bool first : {true, false}) {
    SetSwitches(false, false);
    MyUtils::SetBool("char_unlock_1", false);
    Build([](Scene& scene) { scene.Child("Splash").Add<SplashManager>(); });
    EXPECT_EQ(MusicIsOn(), first);
    EXPECT_EQ(EffectsAreOn(), first);
    EXPECT_TRUE(MyUtils::GetBool("char_unlock_1"));
    RunSeconds(4.1f);
    EXPECT_EQ(CurrentSceneName(), "MainMenu");
  }
}

TEST_F(StartUpTest, PlayLeadsToTheHubOnceEvenAfterAPausedLevel) {
  SetTimeScale(0);
  Open("MainMenu");
  RunSeconds(6);
  EXPECT_EQ(FindNode("Music")->LocalPosition().y, 0);
  const int loads = game->director.loads();
  TapOn("Play");
  RunSeconds(2);
  EXPECT_TRUE(Shows("Loading"));
  PressKey(Key::Back);
  RunSeconds(2.5f);
  EXPECT_EQ(CurrentSceneName(), "ModeSelection");
  RunSeconds(5);
  EXPECT_EQ(game->director.loads(), loads + 1);
}

TEST_F(StartUpTest, TheMusicButtonStoresNothingAndQuitAsksFirst) {
  SetSwitches(true, true);
  Open("MainMenu");
  RunSeconds(2.1f);
  TapOn("Music");
  EXPECT_FALSE(SoundController::_sc->_bgMusic->IsPlaying());
  EXPECT_TRUE(MusicIsOn());

  TapOn("Quit");
  EXPECT_EQ(TimeScale(), 0);
  TapOn("No");
  EXPECT_EQ(TimeScale(), 1);
  TapOn("Quit");
  TapOn("Yes");
  EXPECT_TRUE(game->HasQuit());
}

}  // namespace
}  // namespace shell
