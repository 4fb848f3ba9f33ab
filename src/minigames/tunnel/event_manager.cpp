#include "minigames/tunnel/event_manager.h"

#include "kit/press_hold.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/score_manager.h"
#include "minigames/tunnel/tunnel_manager.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"
#include "shell/scene_names.h"

namespace tunnel {
namespace {

Ref<CanvasGroup> GroupNamed(std::string_view name) {
  Node* found = FindNode(name);
  return found ? Ref<CanvasGroup>(found->Get<CanvasGroup>()) : Ref<CanvasGroup>();
}

bool TutorialDone(const PlayerController& rider) {
  return settings::GetString(rider.RunTutorial) == kDone;
}

// A card or menu that comes while a child is still tapping to shoot opens only once the taps have
// stopped for this long, as they do when the child looks up at it.
constexpr float kTapsStopped = 0.6f;

}  // namespace

void EventManager::OnCreate() {
  instance_ = *this;
  mainMenuCanvasGroup = GroupNamed("Main Menu UI");
  inGameCanvasGroup = GroupNamed("In Game UI");
  GameOverCanvasGroup = GroupNamed("Game Over Panal");
  gameOverFlash = GroupNamed("Game Over Flash");
  besideTheCard = GroupNamed("Beside The Card");
  colour = Find<Colour>();
  ShowMainMenu();
}

void EventManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void EventManager::FadeIn(Ref<CanvasGroup> group, float settle) {
  StartRoutine(&EventManager::Fade, group, fadeSpeed, 1.f, settle, fadeSpeed);
}

void EventManager::FadeOut(Ref<CanvasGroup> group) {
  if (group) kit::PressHold::End(group->node(), false);
  StartRoutine(&EventManager::Fade, group, 0.f, 0.f, 0.f, fadeSpeed);
}

Routine EventManager::Fade(Ref<CanvasGroup> group, float delay, float to, float settle,
                           float seconds) {
  if (!group) co_return;
  const int mine = ++fadeCount_;
  fades_[group.get()] = mine;
  if (delay > 0) co_await Seconds(delay);
  while (group && fades_[group.get()] == mine && group->alpha != to) {
    const float step = DeltaTime() / seconds;
    group->alpha =
        to > group->alpha ? std::min(group->alpha + step, to) : std::max(group->alpha - step, to);
    if (group->alpha != to) co_await NextFrame();
  }
  if (!group || fades_[group.get()] != mine || to != 1) co_return;
  if (settle > 0) {
    kit::PressHold::Hold(group->node(), settle, kTapsStopped);
  } else {
    group->takesPointer = true;
  }
}

void EventManager::ShowMainMenu() {
  HideRevivePanal();
  FadeIn(mainMenuCanvasGroup);
}

void EventManager::ShowRevivePanal() {
  if (ReviveGroup) ReviveGroup->SetActive(true);
}

void EventManager::HideRevivePanal() {
  if (ReviveGroup) ReviveGroup->SetActive(false);
}

void EventManager::StartGame() {
  menuLeft_ = true;
  cardDue_ = false;
  ++crashes_;
  services::HideTopBanner();
  if (playerController && TutorialDone(*playerController)) {
    TunnelManager::generateThreats = true;
    ScoreManager::calculateScore = true;
  }
  if (colour) colour->GenerateColour();
  services::HideTopBanner();
  services::ShowTopBanner();
  HideMainMenu();
  HideRevivePanal();
  HideGameOverUI();
  ShowInGameUI();
  if (scoreManager) scoreManager->GetScores();
  if (playerController) {
    playerController->acceptInput = true;
    playerController->TapToStart();
  }
}

void EventManager::GameOver() {
  TunnelManager::generateThreats = false;
  ScoreManager::calculateScore = false;
  HideRevivePanal();
  // The score and its bar stay up over the crash, taking no press, until the card comes.
  if (inGameCanvasGroup) inGameCanvasGroup->takesPointer = false;
  // Nor is any gem or germ left in the tube cut by the card's edge or the screen's: they shrink
  // away as the card comes, all but the germ he hit, which is seen thrown aside.
  TunnelManager::ShrinkRemainingThreats(
      0.2f, playerController ? playerController->crashedInto.get() : nullptr);
  if (!cardDue_) {
    cardDue_ = true;
    StartRoutine(&EventManager::CardAfterTheCrash, ++crashes_);
  }
  if (playerController) playerController->acceptInput = false;
}

Routine EventManager::CardAfterTheCrash(int crash) {
  // Counted from the miss itself, however long the run took to end after it.
  const float since = playerController ? Now() - playerController->missedAt : 0.f;
  if (crashShown - since > 0) co_await Seconds(crashShown - since);
  if (crash != crashes_ || !cardDue_) co_return;
  cardDue_ = false;
  // The score, its bar and what the card and the ad box would cut off go whole at once as the
  // card comes: no half-faded bar shows above it.
  if (inGameCanvasGroup) inGameCanvasGroup->alpha = 0;
  if (besideTheCard) besideTheCard->alpha = 0;
  StartRoutine(&EventManager::Fade, inGameCanvasGroup, 0.f, 0.f, 0.f, fadeSpeed);
  ShowGameOverUI();
}

void EventManager::ShowGameOverUI() {
  services::HideTopBanner();
  services::ShowMediumRectangle();
  if (scoreManager) {
    scoreManager->CountRunInBest();
    scoreManager->GetScores();
  }
  // With the ad box, not after it, and solid at once, as the box is: the box never stands
  // alone under a bare tube, nor the tube long through the card. Its button takes a press only
  // once the card has stood solid for its settle.
  StartRoutine(&EventManager::Fade, GameOverCanvasGroup, 0.f, 1.f, gameOverSettle, 1e-4f);
  AdsCall();
}

void EventManager::AdsCall() {
  LogDebug("GameOverCount : {}", GameOverCount);
  GameOverCount = GameOverCount <= 0 ? GameOverCount + 1 : 0;
}

void EventManager::HideGameOverUI() {
  services::HideMediumRectangle();
  services::HideTopBanner();
  services::ShowTopBanner();
  FadeOut(GameOverCanvasGroup);
}

void EventManager::RevivedButton() {
  HideRevivePanal();
  if (playerController) playerController->Revive();
}

void EventManager::HomeButton() {
  menuLeft_ = false;
  services::HideMediumRectangle();
  services::HideTopBanner();
  services::ShowTopBanner();
  if (GameOverCanvasGroup) kit::PressHold::End(GameOverCanvasGroup->node(), false);
  if (ShowCharacterShop) ShowCharacterShop->SetActive(false);
  if (MainCamera) MainCamera->SetActive(true);
  StartRoutine(&EventManager::VeilToTheMenu);
}

// From the crash card to the menu under a veil, the game's own curtain: it comes over the
// card, everything of the run is put away out of sight under it, and it lifts off the whole menu.
// The crash's tube is never seen bare, nor a run's germ or gem on the menu, nor the card and the
// menu through each other.
Routine EventManager::VeilToTheMenu() {
  const int mine = ++veils_;
  Ref<CanvasGroup> veil = gameOverFlash;
  while (veil && veil->alpha < 1) {
    veil->alpha = std::min(veil->alpha + DeltaTime() / veilComes, 1.f);
    co_await NextFrame();
  }
  if (mine != veils_) co_return;
  // Under the veil.
  StartRoutine(&EventManager::Fade, GameOverCanvasGroup, 0.f, 0.f, 0.f, 1e-4f);
  if (inGameCanvasGroup) inGameCanvasGroup->alpha = 0;
  HideInGameUI();
  HideRevivePanal();
  TunnelManager::ClearRemainingThreats();
  if (scoreManager) scoreManager->FinaliseScores();
  if (playerController) playerController->SetIdelState();
  // A run, the shop or the gem panel opened meanwhile keeps the screen.
  if (!menuLeft_) {
    StartRoutine(&EventManager::Fade, mainMenuCanvasGroup, 0.f, 1.f, 0.f, 1e-4f);
    if (middleOfTheMenu) kit::PressHold::Hold(*middleOfTheMenu, menuSettle, kTapsStopped);
    // Its little buttons at the top, the way home, the settings and the gems' "+", as long.
    for (const char* name : {"Home", "SettingsDrawer", "GemsButton"}) {
      if (Node* button = mainMenuCanvasGroup->node().Descendant(name)) {
        kit::PressHold::Hold(*button, menuSettle, kTapsStopped);
      }
    }
  }
  // A frame for the rider and the camera to settle in their places before it lifts.
  co_await NextFrame();
  while (veil && veil->alpha > 0 && mine == veils_) {
    veil->alpha = std::max(veil->alpha - DeltaTime() / veilLifts, 0.f);
    co_await NextFrame();
  }
}

void EventManager::SettigButton() {
  if (SettingAnimator) SettingAnimator->SetBool("Show", !SettingAnimator->Bool("Show"));
}

void EventManager::CharacterShop() {
  menuLeft_ = true;
  HideMainMenu();
  HideInGameUI();
  HideRevivePanal();
  if (ShowCharacterShop) ShowCharacterShop->SetActive(true);
  if (MainCamera) MainCamera->SetActive(false);
}

void EventManager::HideCharacterShop() {
  ShowMainMenu();
  if (playerController) playerController->ChangeHoverBoard();
  if (ShowCharacterShop) ShowCharacterShop->SetActive(false);
  if (MainCamera) MainCamera->SetActive(true);
}

void EventManager::showGemShop() {
  menuLeft_ = true;
  HideMainMenu();
  HideInGameUI();
  HideRevivePanal();
  HideCharacterShop();
  if (GemShop) GemShop->SetActive(true);
}

void EventManager::HideGemShop() {
  if (GemShop) GemShop->SetActive(false);
  HideCharacterShop();
  ShowMainMenu();
}

// Through the curtain, as every mode leaves for the hub; at once when the game was started alone.
void EventManager::HomeHomeButton() {
  if (!shell::Fade::LeaveFor(shell::kHubScene)) LoadScene(shell::kHubScene);
}

void EventManager::Restart() { LoadScene(0); }

}  // namespace tunnel
