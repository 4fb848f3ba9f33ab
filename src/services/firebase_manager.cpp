// Sessions and remote values.
#include "services/firebase_manager.h"

#include <algorithm>
#include <limits>

#include "services/ads/open_ads_manager.h"
#include "services/attribution_adapters.h"
#include "services/providers/providers.h"
#include "services/store/review_manager.h"
#include "services/tallyvane.h"

namespace services {
namespace {

constexpr const char* kSessionKey = "SDKsessionNumber";
constexpr std::chrono::hours kCachePeriod{12};

// Without this overload a bool would go through the one below and reach the provider as the number
// 0 or 1.
RemoteValue AsDefault(const bool* field) { return *field; }
RemoteValue AsDefault(const auto* field) { return static_cast<std::int64_t>(*field); }

void ReadInto(bool* field, const char* key) {
  *field = Outside().remoteConfig.GetBool(key).value_or(*field);
}

template <class Number>
void ReadInto(Number* field, const char* key) {
  using Limits = std::numeric_limits<int>;
  // An absent value leaves the field as it is. One outside the range of int is cut to the nearest
  // end, so 3000000000 becomes 2147483647.
  if (const auto value = Outside().remoteConfig.GetLong(key)) {
    *field = static_cast<Number>(std::clamp<std::int64_t>(*value, Limits::min(), Limits::max()));
  }
}

template <class T>
T Logged(const std::string& key, T value) {
  AdLog("Getting Remote Value for Key: {} Value:{}", key, value);
  return value;
}

// Replaces the Admob unit IDs, and must run after the remote values are read, since test mode is
// one of them. The big banner is not in the loop and takes the banner's sample.
void UseSampleUnits() {
  using enum AdFormats;
  for (AdFormats format : {Banner, OpenAd, Interestitial, RewardedVideo, RewardedInterestitial}) {
    Facade().AdmobUnit(format) = Outside().admob.SampleUnit(format);
  }
  Facade().AdmobBigBannerID = Facade().AdmobBannerID;
}

void StartAttribution(bool hookToken) {
  Tallyvane_AppsFlyer::Instance().initAppsFlyer(hookToken);
  Tallyvane_ByteBrew::Instance().initByteBrew();
}

// Both failed dependencies and a finished fetch end up here. Which manager is chosen depends on
// the remote values, so after a fetch this has to wait until they are read.
void HandOverToOpenAds() {
  OpenAdsManager::Chosen().CallFromFirebase_StartOpenAdFuntionality = true;
  Facade().isInternetAvailable();
}

}  // namespace

FirebaseManager& FirebaseManager::Instance() { return Facade().firebase_; }

// One table serves both directions: it supplies the defaults, and later the fetched values are
// written through the same pointers. A third entry fixes the default, so SDKmaxWaitToShowOpenAd
// starts from 7 whatever the field holds; without one, as for SDK_adTimerInter, the field's
// current value is the default.
std::vector<FirebaseManager::RemoteField> FirebaseManager::RemoteFields() {
  Tallyvane& facade = Facade();
  return {
      {"SDKEnableLogs", &facade.EnableLogs},
      {"SDKDoubleBannerAds", &facade.DoubleBannerAds},
      {"SDKEnableOpenAds", &facade.EnableOpenAds},
      {"SDKMultipleOpenAds", &facade.ShowMultipleOpenAds},
      {"SDKEnableQualityControl", &facade.EnableQualityControl},
      {"SDK_adTimerInter", &facade.adTimerInter},
      {"SDKisBannerAdaptive", &facade.isBannerAdaptive},
      {"SDKEnableFirebaseLogs", &facade.enableFirebaseLogs},
      {"SDKmaxWaitToShowOpenAd", &facade.maxWaitToShowOpenAd, 7},
      {"UserReviewLevelNo", &facade.UserReviewLevelNo, 5},
      {"SDKisBannerAdmob", &facade.isBannerAdmob, false},
      {"SDKisOpenAdsAdmob", &facade.isOpenAdsAdmob, false},
      {"SDKTestMode", &facade.isTestModeEnabled, false},
      {"SDKEnableNoInternetCheck", &facade.EnableNoInternetCheck},
      {"SDKSessionNumberToShowOpenAdFrom", &SDKSessionNumberToShowOpenAdFrom, 0},
      {"SDKareIntertitialsAdmob", &facade.areIntertitialsAdmob, false},
      {"SDKareRewardedAdmob", &facade.areRewardedAdmob, false},
      {"SDKEnableInAppReview", &GooglePlayReviewManager::Instance()->EnableInAppReview},
      {"isRVInterAdmob", &facade.isRVInterAdmob, false},
      {"isBannerCollapseable", &facade.isBannerCollapseable, false},
      {"LogAdRequests", &logAdRequests},
      {"LogBannerAdData", &logBannerAdData},
      {"SDKEnableForceUpdate", &facade.EnableForceUpdate, false},
  };
}

void FirebaseManager::InitializeFirebase() {
  // With 4 stored, this run is session 5. It is counted and saved before the dependency check, so
  // a run without Firebase counts too.
  SDKsessionNumber = settings::GetInt(kSessionKey, SDKsessionNumber) + 1;
  settings::SetInt(kSessionKey, SDKsessionNumber);
  AdLog("User Session No is {}", SDKsessionNumber);
  Outside().remoteConfig.CheckDependencies(
      WhileAlive(&Facade(), [this](const Error& error) { OnDependenciesChecked(error); }));
}

void FirebaseManager::OnDependenciesChecked(const Error& error) {
  // Without Firebase the rest still starts: the fields keep their values, and attribution runs
  // without the messaging token.
  if (error) {
    LogWarning("Could not resolve all Firebase dependencies: {}", *error);
    Facade().GetValuesFromFirebase = false;
    HandOverToOpenAds();
    StartAttribution(/*hookToken=*/false);
    return;
  }
  RemoteDefaults defaults;
  for (const auto& [key, field, fixedDefault] : RemoteFields()) {
    defaults[key] = fixedDefault.value_or(
        std::visit([](const auto* value) { return AsDefault(value); }, field));
  }
  // The game adds its defaults before the whole set moves to the provider in one call.
  callFirebaseCustomDefaults(defaults);
  Outside().remoteConfig.SetDefaults(std::move(defaults),
                                     WhileAlive(&Facade(), [this] { OnDefaultsSet(); }));
}

void FirebaseManager::callFirebaseCustomDefaults(RemoteDefaults& defaults) {
  Notify(customRemoteValuesFuntion, defaults);
  log("Custom Default Values Set.");
}

void FirebaseManager::OnDefaultsSet() {
  // From here the getters ask the provider instead of returning the caller's fallback, even before
  // the fetch is done.
  _FirebaseOkToUse = true;
  log("Firebase is ready");
  if (!Facade().GetValuesFromFirebase) return;

  // When activation fails, the start scene's own timer leads to the main menu.
  const Completion activated = WhileAlive(&Facade(), [this](const Error& error) {
    if (error) return LogWarning("The remote values could not be activated: {}", *error);
    FetchComplete();
  });
  // After a failed fetch the values of the last good one, or the defaults, are used.
  Outside().remoteConfig.Fetch(
      kCachePeriod, [activated](const Error&) { Outside().remoteConfig.Activate(activated); });
}

// The order matters: the table's fields are read first, then the game reads its own values, and
// what follows uses the results, such as test mode for the sample units and for the attribution's
// debug flag.
void FirebaseManager::FetchComplete() {
  std::string summary;
  for (const RemoteField& remote : RemoteFields()) {
    std::visit(
        [&](auto* field) {
          ReadInto(field, remote.key);
          summary += fmt::format(" {}:{}", remote.key, *field);
        },
        remote.field);
  }
  Notify(setGameLogicRemoteValuesFuntion);

  Tallyvane& facade = Facade();
  AdLog("FirebaseFetchData:Complete: EnableLogs:{}{}", facade.EnableLogs, summary);
  if (facade.isTestModeEnabled) UseSampleUnits();
  // With an interval of 30 s this moves the last ad's time back by 30 s, so a wait measured from
  // it ends that much sooner.
  facade.lastAdShownTime -= std::chrono::seconds(facade.adTimerInter);
  log("Setting LAST at Fetch Complete.");
  StartAttribution(/*hookToken=*/true);
  if (facade.isRVInterAdmob) facade.enabelRVInterAds();
  HandOverToOpenAds();
}

bool FirebaseManager::shouldShowOpenAdsBasedOnSessionNo() const {
  // With a threshold of 3, sessions 1 and 2 are refused and session 3 is let through.
  if (SDKsessionNumber < SDKSessionNumberToShowOpenAdFrom) {
    log("OpenAds are Disabled because of Session Numbers.");
    return false;
  }
  log("Session Check Matched for OpenAds. Should Show OpenAds.");
  return true;
}

void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(AddDefaults addDefaults,
                                                         Action readValues) {
  // The first must be stored before the dependency check answers, and the second before
  // FetchComplete runs, or they miss their turn.
  customRemoteValuesFuntion = std::move(addDefaults);
  setGameLogicRemoteValuesFuntion = std::move(readValues);
}

// Unlike the table's whole numbers, the result is not cut to the range of int.
std::int64_t FirebaseManager::getRemoteLong(const std::string& key, std::int64_t fallback) const {
  return _FirebaseOkToUse ? Logged(key, Outside().remoteConfig.GetLong(key).value_or(fallback))
                          : fallback;
}

bool FirebaseManager::getRemoteValuebool(const std::string& key, bool fallback) const {
  return _FirebaseOkToUse ? Logged(key, Outside().remoteConfig.GetBool(key).value_or(fallback))
                          : fallback;
}

// The fallback covers both a Firebase that is not ready and a key without a value; of these two,
// only the second is logged.
double FirebaseManager::getValueDouble(const std::string& key, double fallback) const {
  return _FirebaseOkToUse ? Logged(key, Outside().remoteConfig.GetDouble(key).value_or(fallback))
                          : fallback;
}

std::string FirebaseManager::getValueString(const std::string& key,
                                            const std::string& fallback) const {
  return _FirebaseOkToUse ? Logged(key, Outside().remoteConfig.GetString(key).value_or(fallback))
                          : fallback;
}

}  // namespace services
