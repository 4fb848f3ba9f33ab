/*
 * Shows one rewarded interstitial at a time and has the next one loaded after it. A show hands in
 * two actions, and the network's callbacks leave flags for them: the reward sets adRewarded, and
 * the close turns that into adCompleted or adFailed. OnUpdate then runs the matching action and
 * starts the delayed load, so game code runs from the update and not inside a network callback.
 */
#include "services/ads/rewarded_interstitials.h"

#include "services/ads/ad_reports.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

constexpr AdFormats kFormat = AdFormats::RewardedInterestitial;

}  // namespace

void AdmobRVInter::showAdmobRVInter(Action rewardedAdCompleted, Action rewardedFailedCallback) {
  rvCompletedCallBack = std::move(rewardedAdCompleted);
  rvFailedCallBack = std::move(rewardedFailedCallback);
  // Having no ad takes the same path as a failed one: the flags make the next update run the
  // failure action and schedule a load, so the caller gets its answer after this call has
  // returned.
  if (!isRewardedIntertitialAvailable()) {
    AdLog(
        "Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load "
        "Again.");
    adFailed = invokeLoadCall = true;
    return;
  }
  // Cleared before the show, so that a reward from an earlier ad can't count for this one.
  adRewarded = false;
  _rewardedInterstitialAd->Show(WhileAlive(this, [this] { adRewarded = true; }));
}

bool AdmobRVInter::isRewardedIntertitialAvailable() const {
  return _rewardedInterstitialAd && _rewardedInterstitialAd->CanShow();
}

void AdmobRVInter::OnUpdate() {
  // The actions are copied, since one may ask for the next ad and so replace itself.
  if (std::exchange(adCompleted, false)) Notify(Action(rvCompletedCallBack));
  if (std::exchange(adFailed, false)) Notify(Action(rvFailedCallBack));
  if (std::exchange(invokeLoadCall, false)) invokeLoadAd();
}

void AdmobRVInter::invokeLoadAd() {
  CallAfter(reloads_.NextDelay(), &AdmobRVInter::loadAdmobRVInter);
}

void AdmobRVInter::loadAdmobRVInter() {
  ReportAdmobRequest(kFormat);
  // Dropped before the request, so isRewardedIntertitialAvailable answers false until OnLoaded
  // stores a new ad.
  _rewardedInterstitialAd.reset();
  Outside().admob.Load(kFormat, Facade().AdmobRVInterID, WhileAlive(this, &AdmobRVInter::OnLoaded));
}

void AdmobRVInter::OnLoaded(const std::shared_ptr<AdmobAd>& ad, const std::string& error) {
  if (!ad) return AdLog("rewarded interstitial ad failed to load an ad with error : {}", error);
  AdLog("Rewarded interstitial ad loaded with response : {}", ad->ResponseInfo());
  _rewardedInterstitialAd = ad;

  const auto clicked = [] {
    AdLog("Rewarded interstitial ad was clicked.");
    ReportAdmobClick(kFormat);
  };
  ad->Listen({.opened = WhileAlive(&Facade(), &Tallyvane::pauseOpenAdsTemporarily),
              .impression = [] { AdLog("Rewarded interstitial ad recorded an impression."); },
              .paid = WhileAlive(this, std::bind_front(ReportAdmobPaid, kFormat)),
              .clicked = WhileAlive(this, clicked),
              .closed = WhileAlive(this, &AdmobRVInter::OnClosed),
              .failed = WhileAlive(this, &AdmobRVInter::OnFailedToOpen)});
}

void AdmobRVInter::OnClosed() {
  Facade().enableOpenAdsWhichWereTemporarilyPaused();
  AdLog("Rewarded interstitial ad full screen content closed.");
  adCompleted = adRewarded;
  adFailed = !adRewarded;
  invokeLoadCall = true;
}

void AdmobRVInter::OnFailedToOpen(const std::string& error) {
  AdLog("Rewarded interstitial ad failed to open full screen content with error : {}", error);
  adFailed = invokeLoadCall = true;
}

}  // namespace services
