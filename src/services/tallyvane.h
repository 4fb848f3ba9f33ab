#pragma once

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "services/ad_settings.h"
#include "services/component_helpers.h"
#include "services/firebase_manager.h"

namespace services {

// The facade through which every screen asks for advertising. It is made in the start scene, runs
// the start-up (consent, then remote values) and stays for the whole run. Screens use it through
// gameplay_ads.h.
class Tallyvane : public Component, public OneOf<Tallyvane>, public AdSettings {
 public:
  // Ads. All but the banner and the hiding calls quit the game when used before initTallyvane.
  void ShowBanner(const std::string& placement, AdSize size, AdmobPosition admobPosition,
                  MaxPosition maxPosition, bool collapsible, bool adaptive);
  void hideBanner();
  void showBigBanner(const std::string& placement, AdmobPosition admobPosition,
                     MaxPosition maxPosition);
  void hideBigBanner();
  // Whether an interstitial was handed to its network.
  bool ShowInterestitial(const std::string& placement, Action closed = {});
  // `completed` runs after a video that earned its reward has closed; `failed` when none is ready.
  void showRewardedVideoAds(const std::string& placement, Action completed, Action failed);
  void showRVInter(const std::string& placement, Action completed, Action failed);
  // These two start a load when the answer is no.
  bool isRewardedVideoAvailable();
  bool isInterestitialAvailable();
  bool isRewardedInterestitialAvailble();
  bool canShowInterBecauseOfTimeCheck();

  // Start-up. The main screen calls initTallyvane on every visit; it initialises once.
  void initTallyvane(AdmobPosition admobPosition, MaxPosition maxPosition,
                     bool defaultAdaptive = false);
  bool isSDKInitialized() const { return AdsSDKInitialized; }
  void setSDKInitCallback(Action callback) { SDKInitSuccessCallback = std::move(callback); }
  void StartFirebaseInitializations() { StartFirebaseInitialization = true; }
  void enabelRVInterAds();
  bool canShowDoubleBanners() const { return DoubleBannerAds; }
  int getSessionNumber() const;
  bool IsOnStartScene() const { return currentActiveSceneName == SplashSceneName; }

  // False only when the device is offline and the no-internet check is on; that opens its dialog.
  bool isInternetAvailable();

  // App-open ads stay paused until 15 s after the last call that ends the pause.
  void pauseOpenAdsTemporarily();
  void enableOpenAdsWhichWereTemporarilyPaused();
  bool isOpenAdsPaused() const { return pauseOpenAds; }

  // The last-ad time, from which interstitials and app-open ads keep their distance.
  void MarkAdShownNow();
  void AllowInterstitialAtOnce();
  double SecondsSinceLastAd() const;

  // Asks again for the banner or the medium rectangle as it was last asked for.
  void RestoreBanner(bool collapsible, bool adaptive);
  void RestoreBigBanner();

  // Analytics and remote values: see FirebaseManager.
  void logEvent(const std::string& name);
  void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                        const std::string& value);
  void logEventWithIntValueParameter(const std::string& name, const std::string& parameter,
                                     int value);
  void logLevelProgression(LevelStatus status, LevelType type, int levelNumber,
                           LevelFailReason reason);
  std::int64_t getRemoteLong(const std::string& key, std::int64_t fallback);
  bool getRemoteValuebool(const std::string& key, bool fallback);
  double getValueDouble(const std::string& key, double fallback);
  std::string getValueString(const std::string& key, const std::string& fallback);
  void setFirebaseRemoteFuntionsForGameLogic(FirebaseManager::AddDefaults addDefaults,
                                             Action readValues);

  // The store. True when the rate-us dialog opened.
  bool ShowRateUsDialog(int level);
  void openReviewDialogByGoogle() { flg_openGoogleReviewDialog = true; }
  void setUserReviewValue(int value);
  int getUserReviewValue() const;
  void startCheckingForAnUpdate();

  void log(std::string_view text);
  void LogException(const std::exception* exception, std::string_view message);

  Ref<Node> OpenAdBG;
  Ref<Node> RateUsDialog;
  Ref<Node> NoInternetDialog;
  Ref<Node> RVInterObj;

  // State shared with the format managers.
  std::string currentActiveSceneName;
  std::chrono::system_clock::time_point lastAdShownTime;
  bool AdsSDKInitialized = false;
  bool AdmobSDKInitialized = false;
  bool AdShowingAtTheMoment = false;
  bool isBannerClicked = false;
  bool bannerCalledBeforeInit = false;
  bool bannerHideCallSent = false;
  bool bigBannerHideCallSent = false;
  bool bannerBeingShown = false;
  bool BigbannerBeingShown = false;
  bool OpenAdCheck_BannerBeingShown = false;
  bool OpenAdCheck_BigBannerBeingShown = false;
  bool _collapseableBanner = false;
  bool _adaptiveBanner = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;

 private:
  void OnSceneLoaded();
  void startConsenting();
  void OnConsentInfoUpdated(const Error& error);
  void OnConsentFormEnded(const Error& error);
  void initAdsSDKs();
  bool InitializedOrQuit();
  Routine pauseOpenAdTemp();
  void CheckForUpdate();
  void StartFlexibleUpdate();
  void CompleteFlexibleUpdate();

  friend FirebaseManager& FirebaseManager::Instance();

  FirebaseManager firebase_;
  Action SDKInitSuccessCallback;
  bool StartFirebaseInitialization = false;
  bool flg_openGoogleReviewDialog = false;
  bool pauseOpenAds = false;
  bool logOnce = true;
};

// The facade's log, for code that may run without a facade.
template <class... Args>
void AdLog(fmt::format_string<Args...> format, Args&&... args) {
  if (Tallyvane* facade = Tallyvane::Instance())
    facade->log(fmt::format(format, std::forward<Args>(args)...));
}

// For the managers, which live and die with the facade.
inline Tallyvane& Facade() { return *Ref(Tallyvane::Instance()); }

}  // namespace services
