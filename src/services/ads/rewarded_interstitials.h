#pragma once

#include <memory>

#include "services/ads/retry_schedule.h"
#include "services/component_helpers.h"
#include "services/providers/admob_network.h"

namespace services {

// Rewarded interstitials, which only the Admob network has. Its node is active only when they are
// used.
class AdmobRVInter : public Component, public OneOf<AdmobRVInter> {
 public:
  // One of the two actions runs on a later frame: the second for every failed or unrewarded show.
  void showAdmobRVInter(Action rewardedAdCompleted, Action rewardedFailedCallback);
  void loadAdmobRVInter();
  // The same after a delay, which grows with every call.
  void invokeLoadAd();
  bool isRewardedIntertitialAvailable() const;

 private:
  void OnUpdate() override;
  void OnLoaded(const std::shared_ptr<AdmobAd>& ad, const std::string& error);
  void OnClosed();
  void OnFailedToOpen(const std::string& error);

  std::shared_ptr<AdmobAd> _rewardedInterstitialAd;
  RetrySchedule reloads_;
  Action rvCompletedCallBack;
  Action rvFailedCallBack;
  bool adRewarded = false;

  // Handed over to the next update.
  bool adCompleted = false;
  bool adFailed = false;
  bool invokeLoadCall = false;
};

}  // namespace services
