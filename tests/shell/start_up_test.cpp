/*
 * Plays the start-up path in simulated time: the splash, the ads that may cover it or the menu,
 * and the menu's Play, Music and Quit buttons. The tests run the game forward, then read the
 * current scene, the number of scene loads and the saved switches. Where a case needs a fresh run,
 * Restart comes first, then the service settings, and only then the splash, so that its timers see
 * them.
 */
#include "services/providers/config.h"
#include "services/tallyvane.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/splash_manager.h"
#include "shell/sound/sound_controller.h"
#include "shell_test.h"

namespace shell {
namespace {

using StartUpTest = ShellTest;

TEST_F(StartUpTest, OnlyTheFirstLaunchSwitchesTheSoundOn) {
  for (const bool first : {true, false}) {
    SetSwitches(false, false);
    // Cleared on both passes, so the splash has to set it again each time and it cannot be what
    // marks a first launch. There is no Restart between the passes: the second meets what the
    // first one stored.
    MyUtils::SetBool("char_unlock_1", false);
    Build([](Scene& scene) { scene.Child("Splash").Add<SplashManager>(); });
    EXPECT_EQ(MusicIsOn(), first);
    EXPECT_EQ(EffectsAreOn(), first);
    EXPECT_TRUE(MyUtils::GetBool("char_unlock_1"));
    RunSeconds(4.1f);
    EXPECT_EQ(CurrentSceneName(), "MainMenu");
  }
}

TEST_F(StartUpTest, TheMainScreenLoadsOnceWhicheverTimerComesFirst) {
  // Round about the splash's own four seconds, frame by frame.
  for (int frames = 220; frames < 245; ++frames) {
    Restart(GameConfig(game->config()));
    services::Configuration().consentDelay = frames * kFrameSeconds;
    services::Configuration().SetAllAds(services::AdOutcome::NoFill);
    Open("Splash");
    RunSeconds(15);
    EXPECT_EQ(CurrentSceneName(), "MainMenu");
    // One load for the splash and one for the menu; a third would mean that both timers had led
    // on.
    EXPECT_EQ(game->director.loads(), 2) << frames;
  }
}

TEST_F(StartUpTest, TheMainScreenShowsItsOwnAdOnceARunAndNoticesBeingOffline) {
  const auto adsWithin = [this](int seconds) {
    int ads = 0;
    // Each closed ad starts a new wait of the full time, so counting ends only after that long
    // without an ad.
    for (; RunUntil([] { return Shows("AdClose"); }, seconds); ++ads) TapOn("AdClose");
    return ads;
  };
  Open("Splash");
  EXPECT_EQ(adsWithin(10), 2);  // the start-up ad, and its own

  services::Configuration().reachable = false;
  Open("MainMenu");
  EXPECT_TRUE(services::Facade().NoInternetDialog->IsActive());
  EXPECT_EQ(adsWithin(10), 0);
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
  // Leaves time for a second load, from the Back key or a late timer, to show in the count.
  RunSeconds(5);
  EXPECT_EQ(game->director.loads(), loads + 1);
}

TEST_F(StartUpTest, PlayTappedAsAnAdComesLeadsOnOnceItIsClosedOrIsNotTaken) {
  // The main screen's own ad, five seconds in, and a start-up ad so late that the menu is up first.
  for (const float loadDelay : {0.f, 6.f, 10.f}) {
    for (int tapFrame = 0; tapFrame < 330; tapFrame += 3) {
      Restart(GameConfig(game->config()));
      // The flag is static and not part of the game that Restart replaces, so each case clears it
      // by hand.
      MainScreen::isOpenAdWatched = false;
      services::Configuration().adLoadDelay = loadDelay;
      Open("Splash");
      for (int ad = 0; ad < 2 && CurrentSceneName() != "MainMenu"; ++ad) {
        if (RunUntil([] { return Shows("AdClose") || CurrentSceneName() == "MainMenu"; }, 20) &&
            Shows("AdClose")) {
          TapOn("AdClose");
        }
      }
      ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "MainMenu"; }, 20));
      RunFrames(tapFrame);
      if (IsGameSuspended()) continue;
      // A finger that stays down for a tenth of a second.
      Press(PixelOf(*FindNode("Play")));
      RunFrames(5);
      Release();
      // When no ad comes, this wait also gives a tap that was taken the time to reach the hub.
      while (RunUntil([] { return Shows("AdClose"); }, 6)) {
        RunSeconds(0.5f);
        TapOn("AdClose");
      }
      if (CurrentSceneName() == "MainMenu") {
        TapOn("Play");  // not taken, then, and Play still works
        RunSeconds(8);
      }
      EXPECT_EQ(CurrentSceneName(), "ModeSelection") << loadDelay << " s, frame " << tapFrame;
    }
  }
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
