#pragma once

#include "services/ads/two_network_ads.h"

namespace services {

class RVManager : public TwoNetworkAds, public OneOf<RVManager> {
 public:
  RVManager();

  // The first action runs once the video has earned its reward and closed. The second runs inside
  // this call when no video is ready. A video that is skipped, or fails to show, runs neither.
  void showRewardedVideoAds(Action rewardedAdCompleted, const Action& rewardedFailedCallback);
  void loadRewardedVideoAds();
  void loadAdmobRewardedAds() { RequestFromAdmob(); }
  bool isRewardedVideoAdAvailable();

 private:
  static const LogLines kMaxLines, kAdmobLines;

  bool UsesAdmob() const override;
  void Load() override { loadRewardedVideoAds(); }
  void OnDisplayed(std::string_view adId, std::string_view provider) override;
  void OnRewarded() override { rewardedVideoAdisCompleted = true; }
  void OnFinished() override;

  Action rewardedVideoAdCallbackAction;
  bool rewardedVideoAdisCompleted = false;
};

}  // namespace services
