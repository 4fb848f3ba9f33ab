/*
 * Loads and shows interstitials through the network that the settings name, asking them again at
 * each load. A show must pass the time check and then the readiness check, and failing the second
 * starts a load for a later try. The caller's action waits in a member until OnFinished hands it
 * on.
 */
#include "services/ads/interstitials.h"

#include "services/ads/ad_reports.h"
#include "services/tallyvane.h"

namespace services {

const InterestitialsManager::LogLines InterestitialsManager::kMaxLines = {
    .loaded = "Inter Ad Loaded.",
    .loadFailed = "InterHandleFailedToReceiveAd event received with message: {}",
    .displayed = "InterHandleAdOpening event received",
    .closed = "InterHandleAdClosed event received",
};

const InterestitialsManager::LogLines InterestitialsManager::kAdmobLines = {
    .loaded = "AdmobInterHandleAdLoaded event received",
    .loadFailed = "AdmobInterHandleFailedToReceiveAd event received with message: {}",
    .displayed = "AdmobInterHandleAdOpening event received",
    .impression = "AdmobInterHandleAdRecorded event received",
    .clicked = "AdmobInterHandleAdClicked event received",
    .displayFailed = "AdmobInterHandleAdFailedToShowAd event received with error: {}",
    .closed = "AdmobInterHandleAdClosed event received",
};

InterestitialsManager::InterestitialsManager()
    : TwoNetworkAds(AdFormats::Interestitial, kMaxLines, kAdmobLines) {}

bool InterestitialsManager::UsesAdmob() const { return Facade().areIntertitialsAdmob; }

bool InterestitialsManager::ShowInterestitial(Action InterestitialAdClosedEvent) {
  // Stored before the checks, so the action of a refused call stays and runs when a later ad
  // closes. An empty action leaves an earlier one in place.
  if (InterestitialAdClosedEvent) InterAdClosedCallBack = std::move(InterestitialAdClosedEvent);
  // A refusal for time starts no load, unlike the one below for a missing ad.
  if (!Facade().canShowInterBecauseOfTimeCheck()) {
    AdLog("Cannot Show Ads because of time.");
    return false;
  }
  if (!IsReady()) {
    AdLog("Inter Ad Failed to Show.");
    loadInterestitials();
    return false;
  }
  Show();
  return true;
}

void InterestitialsManager::loadInterestitials() {
  if (UsesAdmob()) {
    ReportAdmobRequest(AdFormats::Interestitial);
    loadAdmobInterAd();
  } else {
    RequestFromMax();
    ReportMaxRequest(AdFormats::Interestitial);
  }
}

// The member is emptied before Notify is entered, so an action is handed over once, and a new one
// stored while it runs is kept.
void InterestitialsManager::OnFinished() { Notify(std::exchange(InterAdClosedCallBack, {})); }

}  // namespace services
