#pragma once

#include "engine/engine.h"

namespace tunnel {

class Colour;
class PlayerController;
class ScoreManager;

// The runner's screens: the menu with the rider idling behind it, the run's overlay, the game-over
// panel and its flash, the revive panel, the board shop and the gem panel. Panels fade as groups.
class EventManager final : public Component {
 public:
  static EventManager* instance() { return instance_.get(); }

  // Buttons.
  void StartGame();
  void HomeButton();
  void RevivedButton();
  void SettigButton();
  void CharacterShop();
  void showGemShop();
  void HideGemShop();
  void HomeHomeButton();
  void Restart();
  // From the rider and the shop.
  void GameOver();
  void RevivePanal() { ShowRevivePanal(); }
  void HideCharacterShop();

  void ShowMainMenu();
  void HideMainMenu() { FadeOut(mainMenuCanvasGroup); }
  void ShowInGameUI() {
    if (besideTheCard) besideTheCard->alpha = 1;
    FadeIn(inGameCanvasGroup);
  }
  void HideInGameUI() { FadeOut(inGameCanvasGroup); }
  void ShowGameOverUI();
  void HideGameOverUI();
  void ShowRevivePanal();
  void HideRevivePanal();

  Ref<PlayerController> playerController;
  Ref<ScoreManager> scoreManager;
  float fadeSpeed = 0.2f;
  // The crash card stands this long once solid before its button takes a press: a child still
  // tapping to shoot when the germ came reads the score before any tap can send it away.
  float gameOverSettle = 2.0f;
  // The crash card comes solid at once, with its ad box, and goes this quickly.
  float cardFadeTime = 0.12f;
  // The menu's middle, which the tap that closed the card would land on next, takes no press for
  // this long as the menu comes back after a crash.
  Ref<Node> middleOfTheMenu;
  float menuSettle = 1.5f;
  // The crash itself is seen this long, the rider knocked and dazed under the puff and the stars,
  // before the card and its ad box come over it.
  float crashShown = 0.7f;
  // After Menu on the crash card, the veil comes over the card this quickly and lifts off the
  // menu in this long.
  float veilComes = 0.15f, veilLifts = 0.3f;
  Ref<Node> ReviveGroup;
  Ref<AudioSource> generalAudioSource;
  static inline int GameOverCount = 0;
  Ref<Animator> SettingAnimator;
  Ref<Node> ShowCharacterShop;
  Ref<Node> MainCamera;
  Ref<Node> GemShop;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // A new fade of a group replaces the one under way.
  // Once shown, the group takes presses after `settle` seconds more.
  void FadeIn(Ref<CanvasGroup> group, float settle = 0);
  void FadeOut(Ref<CanvasGroup> group);
  Routine Fade(Ref<CanvasGroup> group, float delay, float to, float settle, float seconds);
  Routine VeilToTheMenu();
  Routine CardAfterTheCrash(int crash);
  void AdsCall();

  static inline Ref<EventManager> instance_;
  Ref<CanvasGroup> mainMenuCanvasGroup, inGameCanvasGroup, GameOverCanvasGroup, gameOverFlash;
  // The run's readouts that the crash card and the ad box would cut, not cover: the meters at the
  // foot of the screen and the gem counter at the top's left.
  Ref<CanvasGroup> besideTheCard;
  Ref<Colour> colour;
  // Which fade each group last began: an older one gives way.
  std::map<const CanvasGroup*, int> fades_;
  int fadeCount_ = 0, veils_ = 0;
  // Since the last Home: whether a run, the shop or the gem panel has taken the screen.
  bool menuLeft_ = false;
  // Each crash's card comes once, and a run started meanwhile puts off none to come later.
  int crashes_ = 0;
  bool cardDue_ = false;
};

}  // namespace tunnel
