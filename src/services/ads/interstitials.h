#pragma once

#include "services/ads/two_network_ads.h"

namespace services {

class InterestitialsManager : public TwoNetworkAds, public OneOf<InterestitialsManager> {
 public:
  InterestitialsManager();

  // True when an ad was handed to the network. The action, or else one given earlier, runs once
  // when the next interstitial closes.
  bool ShowInterestitial(Action InterestitialAdClosedEvent);
  void loadInterestitials();
  void loadAdmobInterAd() { RequestFromAdmob(); }
  bool isInterestitialReadyToShow() { return IsReadyElseLoad(); }

 private:
  static const LogLines kMaxLines, kAdmobLines;

  bool UsesAdmob() const override;
  void Load() override { loadInterestitials(); }
  void OnFinished() override;

  Action InterAdClosedCallBack;
};

}  // namespace services
