// The facade's start-up, focus handling, checks and log.
#include "services/tallyvane.h"

#include "services/ads/banners.h"
#include "services/ads/open_ads_manager.h"
#include "services/providers/providers.h"
#include "services/store/review_manager.h"

namespace services {
namespace {

constexpr float kOpenAdPauseSeconds = 15;

}  // namespace

void Tallyvane::OnCreate() {
  node().Persist();
  currentActiveSceneName = SplashSceneName;
  // The ad clock starts with the facade, so the time check also holds back the first interstitial,
  // although no ad has been shown yet.
  MarkAdShownNow();
}

void Tallyvane::OnStart() {
  log("Start Method Called.");
  SceneLoaded().Add(*this, &Tallyvane::OnSceneLoaded);
  KeepScreenAwake(true);
  // Head of the start-up chain: consent information, the form if one is required, then a flag that
  // OnUpdate turns into the Firebase initialisation.
  startConsenting();
}

// Keeps up to date the name that IsOnStartScene compares with SplashSceneName.
void Tallyvane::OnSceneLoaded() { currentActiveSceneName = CurrentSceneName(); }

// Both requests are flags raised elsewhere and served here, in the update loop. Each is cleared
// before the work starts, so several requests between two updates lead to one call.
void Tallyvane::OnUpdate() {
  if (std::exchange(StartFirebaseInitialization, false))
    FirebaseManager::Instance().InitializeFirebase();
  if (std::exchange(flg_openGoogleReviewDialog, false))
    GooglePlayReviewManager::Instance()->ShowRateUsDialog();
}

void Tallyvane::startConsenting() {
  Outside().consent.UpdateInformation(isChildDirected,
                                      WhileAlive(this, &Tallyvane::OnConsentInfoUpdated));
}

void Tallyvane::OnConsentInfoUpdated(const Error& error) {
  // A failed update skips both the form and CanRequestAds and goes straight on to the Firebase
  // initialisation.
  if (error) {
    log("Error in OnConsentInfoUpdated " + *error);
    StartFirebaseInitializations();
    return;
  }
  Outside().consent.ShowFormIfRequired(WhileAlive(this, &Tallyvane::OnConsentFormEnded));
}

// Without consent nothing more starts, and the start scene's own timer leads to the main menu.
void Tallyvane::OnConsentFormEnded(const Error& error) {
  if (error) LogWarning("The consent form failed: {}", *error);
  // After a form error the || never asks CanRequestAds and start-up goes on. Its answer decides
  // only when the form ended without an error.
  if (error || Outside().consent.CanRequestAds()) StartFirebaseInitializations();
}

// Positions are stored on both banner managers at every visit, whichever network is chosen. This
// must come before initAdsSDKs, which may call RestoreBanner and so read them.
void Tallyvane::initTallyvane(AdmobPosition admobPosition, MaxPosition maxPosition, bool) {
  LogDebug("SDK VERSION: {}", sdkVersion);
  MaxBanners::Instance()->CurrentSimpleBannerPosition = maxPosition;
  AdmobBanners::Instance()->CurrentSimpleBannerPosition = admobPosition;
  AdmobBanners::Instance()->CurrentSimpleBannerSize = AdSize::Banner;
  if (!AdsSDKInitialized) initAdsSDKs();
}

void Tallyvane::initAdsSDKs() {
  if (EnableQualityControl) {
    Outside().device.CallPlugin("QualityControl", "create");
    Outside().device.CallPlugin("QualityControl", "start");
    log("QC Started");
  }
  GooglePlayReviewManager::Instance()->loadData();
  logEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
  if (EnableForceUpdate) {
    startCheckingForAnUpdate();
  } else {
    log("App Update is Disabled.");
  }
  // From here InitializedOrQuit lets ad calls through and OnFocus may show app-open ads. It is set
  // before the banner below is asked for.
  AdsSDKInitialized = true;

  if (EnableBannerOnInit || bannerCalledBeforeInit) {
    // ShowBanner stores its placement before any check, so a request made before initialisation is
    // repeated under that placement. The positions are those just given to initTallyvane, and the
    // two flags are the ones here, not the earlier caller's.
    RestoreBanner(/*collapsible=*/false, /*adaptive=*/true);
    bannerCalledBeforeInit = false;
    Notify(SDKInitSuccessCallback);
    log("Show Banner Called Before Init.");
  }
}

void Tallyvane::enabelRVInterAds() { RVInterObj->SetActive(true); }

// More than a query: each offline call sends an analytics event, even with the dialog disabled,
// and may open the dialog.
bool Tallyvane::isInternetAvailable() {
  log("Checking Network Aavailability.");
  if (Outside().device.IsInternetReachable()) {
    log("Network Aavailable.");
    return true;
  }
  logEvent("NoInternetConnection");
  log("There is No Network Connection.");
  // With the check off, an offline device counts as online, so callers carry on with their
  // request.
  if (!EnableNoInternetCheck) {
    log("The internet dialog is disabled.");
    return true;
  }
  NoInternetDialog->SetActive(true);
  return false;
}

// Sets no time limit. The flag is lowered only by pauseOpenAdTemp, so a caller must also ask for
// the end of the pause.
void Tallyvane::pauseOpenAdsTemporarily() {
  pauseOpenAds = true;
  log("Temporary OpenAds Paused Enabled");
}

void Tallyvane::enableOpenAdsWhichWereTemporarilyPaused() {
  log("Call sent to Enable Temporary OpenAds Paused");
  // Stopping the running countdown makes the latest call count: calls at 0 s and 10 s end the
  // pause at 25 s. Without this, the first countdown would end it at 15 s.
  StopRoutine(&Tallyvane::pauseOpenAdTemp);
  StartRoutine(&Tallyvane::pauseOpenAdTemp);
}

Routine Tallyvane::pauseOpenAdTemp() {
  co_await Seconds(kOpenAdPauseSeconds);
  pauseOpenAds = false;
  log("Temporary OpenAds Paused Disabled");
}

void Tallyvane::OnFocus(bool focused) {
  // The click flag is spent on the first focus change, gained or lost. It is handled before the
  // early return, so the countdown also starts when the app goes to the background.
  if (std::exchange(isBannerClicked, false)) enableOpenAdsWhichWereTemporarilyPaused();
  if (!focused) return log("The App is in Bckground");

  log("The App is No Longer in Bckground");
  if (pauseOpenAds) {
    log("Cannot Show Open Ads because they are Temporarily Disabled.");
  } else if (AdsSDKInitialized) {
    log("Show OpenAds on State Changed.");
    OpenAdsManager::Chosen().checkForOpenAdsOnStateChanged(true);
  }
}

// With logs off, the first text is replaced by a single notice and later ones are dropped
// silently; logOnce remembers that the notice is out.
void Tallyvane::log(std::string_view text) {
  if (EnableLogs) {
    LogDebug("Tallyvane: {}", text);
  } else if (std::exchange(logOnce, false)) {
    LogDebug("Tallyvane: All Logs are Disabled");
  }
}

// Goes through AdLog, so it does nothing when there is no facade. The text is passed as an
// argument, not as the format, so braces in it do no harm.
void LogsThroughFacade::log(std::string_view text) { AdLog("{}", text); }

// Either part may be missing: an empty message or a null exception just leaves out its line.
void Tallyvane::LogException(const std::exception* exception, std::string_view message) {
  if (!message.empty()) log(fmt::format("Exception Helper Message: {}", message));
  if (exception) log(fmt::format("Exception: {}", exception->what()));
}

int Tallyvane::getSessionNumber() const { return FirebaseManager::Instance().SDKsessionNumber; }

void Tallyvane::logEvent(const std::string& name) { FirebaseManager::Instance().logEvent(name); }

void Tallyvane::logEventWithStringValueParameter(const std::string& name,
                                                 const std::string& parameter,
                                                 const std::string& value) {
  FirebaseManager::Instance().logEventWithStringValueParameter(name, parameter, value);
}

void Tallyvane::logEventWithIntValueParameter(const std::string& name, const std::string& parameter,
                                              int value) {
  FirebaseManager::Instance().logEventWithIntValueParameter(name, parameter, value);
}

void Tallyvane::logLevelProgression(LevelStatus status, LevelType type, int levelNumber,
                                    LevelFailReason reason) {
  FirebaseManager::Instance().logLevelProgression(status, type, levelNumber, reason);
}

std::int64_t Tallyvane::getRemoteLong(const std::string& key, std::int64_t fallback) {
  return FirebaseManager::Instance().getRemoteLong(key, fallback);
}

bool Tallyvane::getRemoteValuebool(const std::string& key, bool fallback) {
  return FirebaseManager::Instance().getRemoteValuebool(key, fallback);
}

double Tallyvane::getValueDouble(const std::string& key, double fallback) {
  return FirebaseManager::Instance().getValueDouble(key, fallback);
}

std::string Tallyvane::getValueString(const std::string& key, const std::string& fallback) {
  return FirebaseManager::Instance().getValueString(key, fallback);
}

// Both callables are moved on to FirebaseManager; the facade keeps neither.
void Tallyvane::setFirebaseRemoteFuntionsForGameLogic(FirebaseManager::AddDefaults addDefaults,
                                                      Action readValues) {
  FirebaseManager::Instance().setFirebaseRemoteValuesGameLogicFN(std::move(addDefaults),
                                                                 std::move(readValues));
}

}  // namespace services
