/*
 * Tests the level selection scene: which cards are open, how the strip of pages turns, how a
 * choice launches its level, and what the sound switches and the rate popup do. The fixture stores
 * the music switch as on before a scene loads, and its helpers wait after entering and after a
 * tap. The music switch and the mute outlive a scene change, so some tests enter a second scene to
 * see what carries over.
 */
#include "dentist/chair_test.h"
#include "dentist/common/progress.h"
#include "dentist/selection/new_selection_manager.h"
#include "kit/buttons.h"
#include "services/analytics.h"

namespace dentist {
namespace {

using shell::MyUtils::SetBool;

class Selection : public ChairTest {
 protected:
  Selection() { SetBool(shell::MyConstants::KEY_SOUND, true); }

  void Enter() {
    LoadScene(kSelectionScene);
    RunSeconds(2.2f);
  }
  void Push(std::string_view button, float thenWait = 1) {
    Tap(Named(button));
    RunSeconds(thenWait);
  }
  static float StripX() { return Named("Strip").LocalPosition().x; }
};

TEST_F(Selection, EachLevelOpensTheNextAndRaisesTheSkill) {
  // The skill climbs by one up to 6 at level 6, then reads 5 for levels 7 and 8.
  constexpr std::array kSkills{1, 2, 3, 4, 5, 6, 5, 5};
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    Enter();
    for (int card = 1; card <= kLevelCount; ++card) {
      Node& button = Named(fmt::format("Level{}", card));
      EXPECT_EQ(button.Require<Button>().interactable, card <= level);
      EXPECT_EQ(button.ChildAt(1).IsActive(), card > level);
    }
    // GP_NO names the level just played before UnlockGameplay runs, and the next round of the loop
    // then expects one more open card.
    Constants_Dentist::GP_NO = level;
    UnlockGameplay();
    EXPECT_EQ(AssigneDrSkill(), kSkills[level - 1]);
  }
}

TEST_F(Selection, TurnsOnePageAtATimeAndNeverPastTheEnds) {
  Enter();
  auto& manager = *Find<NewSelectionManager>();
  // Already on the first page, so this must leave the strip at 0; the next turn then ends at -800.
  manager.Backward();
  for (const float x : {-800, -1600, -2400, -2400}) {
    manager.Forward();
    RunSeconds(0.5f);
    // Half a second after the first request this second one is dropped: the strip ends at -800,
    // not -1600.
    manager.Forward();
    RunSeconds(0.6f);
    EXPECT_EQ(StripX(), x);
  }
  Push("Backward", 1.1f);
  EXPECT_EQ(StripX(), -1600);
}

TEST_F(Selection, OnlyTheFirstChoiceIsLaunched) {
  Enter();
  auto& manager = *Find<NewSelectionManager>();
  kit::OnClick(Named("Level5")).Raise();
  kit::OnClick(Named("Level1")).Raise();
  manager.Forward();
  RunSeconds(3.9f);
  EXPECT_EQ(StripX(), 0);
  ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == kTreatmentScene; }, 1));
  EXPECT_EQ(GameplayMainManager::currentLevelIndex, 3);
  EXPECT_EQ(services::CountLevelProgress("LevelProgression_Dentist", "Started", "Level5"), 1);
}

TEST_F(Selection, NeitherTheGearNorAPageTurnNorAChoiceMakesASound) {
  Enter();
  const std::array<Ref<AudioSource>, 3> quiet{Sounds()._settingsButtonClicked, Sounds()._popupWoosh,
                                              Sounds()._characterSelection};
  const auto heard = [&] {
    return std::ranges::any_of(quiet,
                               [](const Ref<AudioSource>& sound) { return sound->IsPlaying(); });
  };
  for (const char* button : {"Settings", "Forward", "Backward", "Settings", "Level1"}) {
    SCOPED_TRACE(button);
    Tap(Named(button));
    EXPECT_FALSE(heard());
    RunSeconds(1.1f);
  }
}

TEST_F(Selection, TheMusicStartsWhenTheControllerComesOnAndSomeEffectsObeyNoSwitch) {
  Enter();
  EXPECT_TRUE(Sounds()._bgMusic->IsPlaying());
  for (const bool musicOn : {true, false}) {
    // With the node off, the music after the next entry is decided when the controller comes on
    // again, from the value just stored.
    Sounds().node().SetActive(false);
    SetBool(shell::MyConstants::KEY_SOUND, musicOn);
    Enter();
    EXPECT_EQ(Sounds()._bgMusic->IsPlaying(), musicOn);
  }

  PressKey(Key{'s'});
  EXPECT_TRUE(shell::EffectsAreOn());
  Sounds().DisableSFXsound();
  Sounds().PlayDoneEffectSound();
  Sounds().PlayTweezerPick();
  EXPECT_FALSE(Sounds()._doneEffect->IsPlaying());
  EXPECT_TRUE(Sounds().tweezerPick->IsPlaying());
}

TEST_F(Selection, ItsMusicButtonSilencesTheGameUntilTheMusicIsSwitchedOnAnywhere) {
  Enter();
  Push("Settings");
  Push("Music");
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_FALSE(Sounds()._bgMusic->IsPlaying());
  Push("Music");
  EXPECT_EQ(ListenerVolume(), 1);
  EXPECT_TRUE(Sounds()._bgMusic->IsPlaying());

  Push("Music");
  // The game is still muted here, and the level's button switches the music on again, which also
  // restores the volume.
  EnterLevel(7);
  Push("Settings");
  Push("Music");
  EXPECT_EQ(ListenerVolume(), 1);
}

TEST_F(Selection, ALevelsMusicButtonOnlyStoresTheSwitch) {
  EnterLevel(7);
  Push("Settings");
  Push("Music");
  EXPECT_FALSE(shell::MusicIsOn());
  EXPECT_TRUE(Sounds()._bgMusic->IsPlaying());
  Push("Home");
  EXPECT_EQ(CurrentSceneName(), kSelectionScene);
}

TEST_F(Selection, TheRatePopupComesBackUntilThePlayerHasRated) {
  const auto shown = [] { return Named("RatePopup").LocalPosition().y == 0; };
  Enter();
  Push("Settings");
  Push("Rate");
  ASSERT_TRUE(shown());
  // The popup is away at 100 s and back within the next 55, so the 160 s wait after rating covers
  // its longest pause.
  Push("Later", 100);
  EXPECT_FALSE(shown());
  ASSERT_TRUE(RunUntil(shown, 55));
  RunSeconds(1);
  Push("RateNow", 2);
  EXPECT_FALSE(RunUntil(shown, 160));
}

}  // namespace
}  // namespace dentist
