/*
 * Pays out rewarded videos on top of the load and show cycle of TwoNetworkAds. A show stores the
 * completion action, the reward callback sets rewardedVideoAdisCompleted, and OnFinished brings
 * the two together after the close. The base class calls Load after a close or a failed Max load,
 * which leads to loadRewardedVideoAds and so to the network chosen at that moment.
 */
#include "services/ads/rewarded_videos.h"

#include "services/ads/ad_reports.h"
#include "services/attribution_adapters.h"
#include "services/tallyvane.h"

namespace services {

const RVManager::LogLines RVManager::kMaxLines = {
    .loaded = "HandleRewardedVideoAdLoaded event received",
    .loadFailed = "HandleRewardedAdFailedToLoad event received",
    .displayFailed = "OnRewardedAdFailedToDisplayEvent",
    .closed = "HandleRewardedVideoAdClosed event received",
};

const RVManager::LogLines RVManager::kAdmobLines = {
    .answered = "Loading RewardedVideoAd",
    .loaded = "HandleRewardedVideoAdLoaded event received",
    .loadFailed = "HandleRewardedAdFailedToLoad event received with message: {}",
    .displayed = "HandleRewardedAdOpening event received for RV",
    .impression = "HandleRewardedVideoAdImpressionRecorded event received",
    .clicked = "HandleRewardedVideoAdClicked event received",
    .displayFailed = "HandleRewardedAdFailedToShow event received with message: {}",
    .closed = "HandleRewardedVideoAdClosed event received",
};

RVManager::RVManager() : TwoNetworkAds(AdFormats::RewardedVideo, kMaxLines, kAdmobLines) {}

bool RVManager::UsesAdmob() const { return Facade().areRewardedAdmob; }

void RVManager::showRewardedVideoAds(Action rewardedAdCompleted,
                                     const Action& rewardedFailedCallback) {
  if (!Facade().AdsSDKInitialized)
    return AdLog("SDK is not Initialized. Make sure you have called init function.");
  // The completion action is dropped here and not kept for the video that the load may bring, so
  // the player has to ask again.
  if (!IsReady()) {
    Notify(rewardedFailedCallback);
    loadRewardedVideoAds();
    return;
  }
  // A reward that came after the last video had closed must not pay for this one.
  rewardedVideoAdisCompleted = false;
  rewardedVideoAdCallbackAction = std::move(rewardedAdCompleted);
  Show();
}

void RVManager::loadRewardedVideoAds() {
  if (UsesAdmob()) {
    ReportAdmobRequest(AdFormats::RewardedVideo);
    loadAdmobRewardedAds();
  } else {
    ReportMaxRequest(AdFormats::RewardedVideo);
    RequestFromMax();
  }
}

// Not a plain query: a call that finds no video also requests one.
bool RVManager::isRewardedVideoAdAvailable() {
  const bool ready = IsReadyElseLoad();
  if (!ready && UsesAdmob()) AdLog("Admob RewardedAd is Null");
  return ready;
}

void RVManager::OnDisplayed(std::string_view adId, std::string_view provider) {
  Tallyvane_ByteBrew::Instance().trackRVAd(Facade().Placeholder_RV, adId, provider);
}

void RVManager::OnFinished() {
  // Both the action and the reward are needed, and both are used up, so one reward pays once. The
  // action leaves the field before it runs, so it may itself call showRewardedVideoAds and store a
  // new one.
  if (rewardedVideoAdCallbackAction && std::exchange(rewardedVideoAdisCompleted, false)) {
    Notify(std::exchange(rewardedVideoAdCallbackAction, {}));
  } else if (UsesAdmob()) {
    AdLog("Rewarded Video Ad is not completed or callback is Null.");
  }
}

}  // namespace services
