#pragma once

#include <string>

#include "services/providers/ad_types.h"

namespace services {

// The settings of the facade, with the values in force until the remote ones arrive.
struct AdSettings {
  std::string sdkVersion = "Tallyvanes_2_7";
  std::string SplashSceneName;
  std::string MainMenuSceneName;
  bool GetValuesFromFirebase = true;
  bool EnableBannerOnInit = false;
  bool isChildDirected = false;

  // Overwritten once a run by remote configuration.
  bool EnableLogs = false;
  bool enableFirebaseLogs = true;
  bool isTestModeEnabled = true;
  bool EnableNoInternetCheck = false;
  bool EnableQualityControl = false;
  bool EnableForceUpdate = false;
  int UserReviewLevelNo = 3;
  bool EnableOpenAds = true;
  bool ShowMultipleOpenAds = false;  // Also on every return to the game.
  float maxWaitToShowOpenAd = 10;    // Seconds.
  int adTimerInter = 0;              // Least seconds between interstitials.
  bool DoubleBannerAds = false;
  bool isBannerAdaptive = true;
  bool isBannerCollapseable = false;

  // Which formats the Admob network serves; the Max network serves the others. Remote too.
  bool isBannerAdmob = false;
  bool isOpenAdsAdmob = false;
  bool areIntertitialsAdmob = false;
  bool areRewardedAdmob = false;
  bool isRVInterAdmob = false;

  std::string ApplovinSDKKey;
  std::string ApplovinBannerUnitID, ApplovinBigBannerUnitID, ApplovinOpenAdID,
      ApplovoinInterestitialUnitID, ApplovoinRewardedVideoUnitID;
  std::string AdmobBannerID, AdmobBigBannerID, AdmobOpenAdID, AdmobInterID, AdmobRVideoID,
      AdmobRVInterID;

  // The placement last asked for, which goes out with the format's events.
  std::string Placeholder_Banner = "default";
  std::string Placeholder_BigBanner = "default";
  std::string Placeholder_OpenAd = "default";
  std::string Placeholder_Inter = "default";
  std::string Placeholder_RV = "default";
  std::string Placeholder_RVInter = "default";

  // The fields above, by format. The Max network has no rewarded interstitial; it gives the video's
  // unit.
  std::string& MaxUnit(AdFormats format);
  std::string& AdmobUnit(AdFormats format);
  std::string& Placement(AdFormats format);
};

}  // namespace services
