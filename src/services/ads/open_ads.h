#pragma once

#include <memory>

#include "services/ads/open_ads_manager.h"
#include "services/providers/admob_network.h"

namespace services {

// Starts the Max network, then the Admob network if any format uses it.
class MaxOpenAds : public OpenAdsManager, public OneOf<MaxOpenAds> {
 public:
  void LoadOpenAds() override;

 private:
  void OnStart() override;
  void InternalOpeanAdOnStartup() override;
  void MarkStartUpLoad() override { flg_loadOpenAdonStartUpForInterLoading = true; }
  bool HasAd() const override;
  void showOpenAdInternal() override;

  void OnMaxInitialized();
  void OnAdmobInitialized();
  void onOpenAdLoaded();
  void onOpenAdFailed(const std::string& message);
  void OnHidden();

  bool flg_loadOpenAdonStartUpForInterLoading = false;
};

// Starts the Admob network, then the Max network if interstitials or rewarded videos use it.
class AdmobOpenAds : public OpenAdsManager, public OneOf<AdmobOpenAds> {
 public:
  void LoadOpenAds() override;

 private:
  void InternalOpeanAdOnStartup() override;
  void MarkStartUpLoad() override { flg_temp = true; }
  bool HasAd() const override { return appOpenAd != nullptr; }
  void showOpenAdInternal() override;

  void OnAdmobInitialized();
  void OnMaxInitialized();
  void openAdLoadCallback(const std::shared_ptr<AdmobAd>& ad, const std::string& error);
  void OnOpened();
  void OnClosed();

  std::shared_ptr<AdmobAd> appOpenAd;
};

}  // namespace services
