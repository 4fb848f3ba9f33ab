#include "shell/screens/mode_selection.h"

#include "services/gameplay_ads.h"
#include "shell/loading_ads.h"
#include "shell/popups/exit.h"
#include "shell/sound/sound_controller.h"
#include "shell/wallet.h"

namespace shell {

void ModeSelection::OnStart() {
  SetTimeScale(1);
  services::ShowTopBanner();
  CheckLocked();
  SoundController::_sc->ResumeHub();
}

void ModeSelection::updateCoins() { _coinText->text = std::to_string(wallet::Coins()); }

void ModeSelection::CheckLocked() {
  updateCoins();
  for (const auto& [mode, card] : _mode) {
    const bool locked = mode != Mode::Heart && !IsBought(mode);
    card.picture->SetEnabled(!locked);
    card.lockBadge->SetActive(locked);
    card.button->Require<Button>().interactable = IsBuilt(mode);
  }
}

void ModeSelection::Choose(Mode mode) {
  // The loading panel takes a moment to come, in which a second card could be paid for in vain.
  if (launching_ || !(IsBought(mode) || Buy(mode))) return;
  launching_ = true;
  if (!InfoOf(mode).isMiniGame) StartRoutine(&ModeSelection::ButtonClickAnimE, _mode[mode].button);
  if (mode == Mode::Eye) services::HideTopBanner();
  StartRoutine(&ModeSelection::Launch, mode);
}

bool ModeSelection::Buy(Mode mode) {
  if (!wallet::Spend(PriceOf(mode))) {
    _coinrequiredText->text = std::to_string(PriceOf(mode) - wallet::Coins());
    _notEnoughCoinPopup->SetActive(true);
    return false;
  }
  MyUtils::SetBool(InfoOf(mode).key, true);
  CheckLocked();
  return true;
}

Routine ModeSelection::ButtonClickAnimE(Ref<Node> button) {
  button->SetLocalScale(Uniform(1));
  ScaleTo(*button, {0.8f, 0.8f, 1.3f}, {.time = 0.15f});
  co_await Seconds(0.14f);
  ScaleTo(*button, Uniform(1), {.time = 0.15f});
}

Routine ModeSelection::Launch(Mode mode) {
  constexpr LoadingTimes kTimes{.untilRectangle = 0, .untilInterstitial = 1, .untilEnd = 2};
  Exit::CloseGate();
  co_await Seconds(0.3f);
  co_await ShowLoadingAds(loadingGO, kTimes);
  LoadScene(InfoOf(mode).scene);
}

void ModeSelection::Mode5ButtonMethod() {
  StartRoutine(&ModeSelection::ButtonClickAnimE, mode5Button);
  CallAfter(0, Bind(*MiniGamesPanal, &Node::SetActive, true));
}

void ModeSelection::ClosePanal() {
  services::ShowTopBanner();
  MiniGamesPanal->SetActive(false);
}

void ModeSelection::GoToMM() { LoadScene(kMainMenuScene); }

void ModeSelection::ShowRewardVedio() {
  wallet::EarnByVideo(Bind(*this, &ModeSelection::ShowVideoReward));
}

void ModeSelection::ShowVideoReward() {
  LogDebug("KKKKKKKKKK");
  if (RewardPartical) RewardPartical->Play();
  updateCoins();
  _notEnoughCoinPopup->SetActive(false);
}

}  // namespace shell
