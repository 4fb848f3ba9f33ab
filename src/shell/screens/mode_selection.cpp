/*
 * Runs the hub scene: a tapped card goes to Choose or ChooseMiniGame, BuyIfNeeded settles the
 * price, and LeaveFor shows the loading screen and loads the mode's scene. The stored unlock keys
 * and the coin count decide what a card shows, and CheckLocked repaints from them on start, after
 * a purchase and after a video's reward. LeaveFor sets launching_ and nothing here clears it, so
 * the first launch wins until the scene is gone.
 */
#include "shell/screens/mode_selection.h"

#include "kit/effects.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"
#include "shell/loading_ads.h"
#include "shell/popups/exit.h"
#include "shell/sound/sound_controller.h"
#include "shell/wallet.h"

namespace shell {

void ModeSelection::OnStart() {
  SetTimeScale(1);
  callAds();
  CheckLocked();
  SoundController::_sc->ResumeHub();
}

void ModeSelection::callAds() { services::ShowTopBanner(); }

void ModeSelection::updateCoins() { _coinText->text = std::to_string(wallet::Coins()); }

void ModeSelection::CheckLocked() {
  updateCoins();
  for (const auto& [mode, card] : _mode) {
    card.button->Require<Button>().interactable = IsBuilt(mode);
    // The heart clinic costs nothing, so it is left unlocked even before its key is stored.
    if (mode == Mode::Heart || IsBought(mode)) continue;
    card.picture->SetEnabled(false);
    card.lockBadge->SetActive(true);
    if (!card.canBuy) continue;
    // With 250 coins the mode at 200 glows and the one at 300 does not.
    card.canBuy->SetActive(wallet::Coins() >= PriceOf(mode));
  }
}

void ModeSelection::Choose(Mode mode) {
  if (BuyIfNeeded(mode)) Launch(mode);
}

void ModeSelection::ChooseMiniGame(Mode mode, std::string_view name) {
  if (BuyIfNeeded(mode)) MiniGame_ButtonMethod(name);
}

bool ModeSelection::BuyIfNeeded(Mode mode) {
  // The loading panel takes a moment to come, in which a second card could be paid for in vain.
  if (launching_) return false;
  // A free mode not yet stored as bought passes through the purchase below at price 0.
  if (IsBought(mode)) return true;
  if (!wallet::Spend(PriceOf(mode))) {
    // A failed Spend has taken nothing, so 120 coins against a price of 300 shows 180.
    _coinrequiredText->text = std::to_string(PriceOf(mode) - wallet::Coins());
    _notEnoughCoinPopup->SetActive(true);
    return false;
  }
  // The key must be stored before CheckLocked, which would otherwise treat the new purchase as
  // locked. The repaint also puts the lowered balance on the other cards.
  MyUtils::SetBool(InfoOf(mode).key, true);
  CheckLocked();
  StartRoutine(&ModeSelection::ShowUnlocked, mode);
  return true;
}

Routine ModeSelection::ShowUnlocked(Mode mode) {
  // The open lock pops off the card and its picture comes back, in the moment before the loading
  // panel: the child sees what the coins bought.
  const Card& card = _mode[mode];
  Node& badge = *card.lockBadge;
  if (Node* face = badge.Parent()) {
    Particles& sparkles = kit::SparkleBurst(*face);
    sparkles.node().At(badge.LocalPosition());
    sparkles.Play();
  }
  // Swelling for 0.1 s and shrinking for 0.15 s take 0.25 s, which fits inside the 0.3 s that
  // LeaveFor waits.
  ScaleTo(badge, badge.LocalScale() * 1.25f, {.time = 0.1f, .ease = Ease::OutQuad});
  co_await Seconds(0.1f);
  ScaleTo(badge, Uniform(0), {.time = 0.15f, .ease = Ease::InBack});
  card.picture->SetEnabled(true);
  co_await Seconds(0.15f);
  badge.SetActive(false);
}

void ModeSelection::Launch(Mode mode) {
  Node& btnGO = *_mode[mode].button;
  StartRoutine(&ModeSelection::ButtonClickAnimE, Ref(btnGO));
  if (mode == Mode::Eye) services::HideTopBanner();
  StartRoutine(&ModeSelection::LeaveFor, std::string(InfoOf(mode).scene));
  if (mode == Mode::Heart) btnGO.Require<Button>().interactable = false;
}

void ModeSelection::MiniGame_ButtonMethod(std::string_view name) {
  // The routine outlives this call, so it gets its own string rather than a view of the caller's.
  StartRoutine(&ModeSelection::LeaveFor, std::string(name));
}

Routine ModeSelection::ButtonClickAnimE(Ref<Node> button) {
  // A second tap may find the button still shrunken; starting from full size keeps the bounce the
  // same.
  button->SetLocalScale(Uniform(1));
  ScaleTo(*button, {0.8f, 0.8f, 1.3f}, {.time = 0.15f});
  co_await Seconds(0.14f);
  ScaleTo(*button, Uniform(1), {.time = 0.15f});
}

Routine ModeSelection::LeaveFor(std::string scene) {
  constexpr LoadingTimes kTimes{.untilRectangle = 0, .untilInterstitial = 1, .untilEnd = 2};
  // The exchange tests and sets the flag in one step, so a second launch ends here.
  if (std::exchange(launching_, true)) co_return;
  Exit::CloseGate();
  HoldFirstPicturesOf(node(), scene);
  co_await Seconds(0.3f);
  // The loading screen darkens into the curtain that the mode opens from.
  Fade::CoverBy(kTimes.untilInterstitial + kTimes.untilEnd);
  co_await ShowLoadingAds(loadingGO, kTimes);
  LoadScene(scene);
}

void ModeSelection::Mode5ButtonMethod() {
  StartRoutine(&ModeSelection::ButtonClickAnimE, mode5Button);
  StartRoutine(&ModeSelection::PlayEMode5);
}

Routine ModeSelection::PlayEMode5() {
  co_await NextFrame();
  MiniGamesPanal->SetActive(true);
}

void ModeSelection::ClosePanal() {
  callAds();
  MiniGamesPanal->SetActive(false);
}

void ModeSelection::GoToMM() { LoadScene(kMainMenuScene); }

void ModeSelection::ShowRewardVedio() {
  // The wallet pays before it calls back, so the repaint already counts the new coins.
  wallet::EarnByVideo(Bind(*this, &ModeSelection::ShowVideoReward));
}

void ModeSelection::Give_VedioReward() {
  wallet::Earn(wallet::kVideoReward);
  ShowVideoReward();
}

void ModeSelection::ShowVideoReward() {
  LogDebug("KKKKKKKKKK");
  if (RewardPartical) RewardPartical->Play();
  CheckLocked();
  _donthaveCoins->SetActive(false);
}

}  // namespace shell
