// The analytics events of the ad layer.
#include "services/attribution_adapters.h"
#include "services/firebase_manager.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

// These tables are indexed by the enums' numeric values, so their entries must stay in the order
// in which the enums are declared. The status names are sent as event names, the level type and
// fail reason names as parameter values.
constexpr const char* kAdStatusNames[] = {"AdRequest", "AdClick", "AdPaid"};
constexpr const char* kLevelStatusNames[] = {"LevelStart", "LevelFailed", "LevelComplete",
                                             "LevelSkip"};
constexpr const char* kLevelTypeNames[] = {
    "Classic", "Boss", "Multiplayer", "Challenge", "MetaGame", "Puzzle", "Mode1", "Mode2", "Mode3"};
constexpr const char* kFailReasonNames[] = {"NotApplicable", "OutOfTime", "OutOfMoves", "Collided"};

constexpr const char* kAdEventNotReady = "Firebase has issues cannot log Event.";
constexpr const char* kPlainEventNotReady = "Firebase is not Ready to use for Analytics.";

}  // namespace

// The custom-log switch is tested first, so with logs disabled the caller's own line is not
// written, whether or not the services are ready.
bool FirebaseManager::MaySend(const char* notReadyLine) const {
  if (!Facade().enableFirebaseLogs) {
    log("Firebase Custom Logs are Disabled. No Custom event will be logged.");
    return false;
  }
  if (!_FirebaseOkToUse) log(notReadyLine);
  return _FirebaseOkToUse;
}

// `info` may be null only for a request; for a click or a paid event a null `info` sends nothing
// and logs an error line.
void FirebaseManager::logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                                   const MaxAdInfo* info) const {
  const bool request = status == AdStatus::AdRequest;
  // The two filters run only while custom logs are enabled. Otherwise MaySend writes its one line
  // about disabled logs and none about filtering.
  if (Facade().enableFirebaseLogs) {
    if (request && !logAdRequests) return log("Not logging ADREQUESTS to FB");
    if (format == AdFormats::Banner && !logBannerAdData)
      return log("Not logging BannerAd Data to FB");
  }
  if (!MaySend(kAdEventNotReady)) return;

  if (request) {
    // No ad has been chosen yet, so placement, source and unit keep "N.A", and so does the
    // revenue, which is then a string and not a number.
    SendAdEvent(status, format, {.platform = "Max", .currency = "USD"});
    log("Max Request Data Log Successful");
  } else if (info) {
    // The initializers are positional and follow AdDetails: platform, placement, source, unit,
    // currency, revenue.
    SendAdEvent(
        status, format,
        {"Max", placement, info->networkName, info->adUnitIdentifier, "USD", info->revenue});
    log("Max Ad Data Log Successful");
  } else {
    log("Critical Issue Found, Max Data is Null and AdStatus is no Requesting. Check Integration.");
  }
}

// With a null `value`, as when nothing was paid, the event still goes out, with currency and
// revenue left at "N.A".
void FirebaseManager::logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                                   const AdValue* value) const {
  if (!MaySend(kAdEventNotReady)) return;
  AdDetails details = {.platform = "Admob", .placement = placement};
  if (value) {
    details.currency = value->currencyCode;
    // Amount() turns micros into whole currency units as a float, so 12,500 micros is sent as
    // about 0.0125. Widening it to double picks the variant's double alternative.
    details.revenue = double{value->Amount()};
  }
  SendAdEvent(status, format, details);
  log("Admob Ad Data Log Successful");
}

// The level number and type are those stored by the last logLevelProgression call, or -1 and
// "Default" before the first one.
void FirebaseManager::SendAdEvent(AdStatus status, AdFormats format,
                                  const AdDetails& details) const {
  Outside().analytics.LogEvent({kAdStatusNames[static_cast<int>(status)],
                                {{"Placeholder", details.placement},
                                 {"LevelNo", currentLevelNumber},
                                 {"AdSource", details.source},
                                 {"AdPlatform", details.platform},
                                 {"AdUnitName", details.unit},
                                 {"Currency", details.currency},
                                 {"Revenue", details.revenue},
                                 {"LevelNo", currentLevelNumber},
                                 {"LevelType", currentLevelType},
                                 {"AdFormat", NameOf(format)}}});
}

// The ByteBrew call comes before the gate, so that service is handed the event even when Firebase
// logs are disabled or not ready.
void FirebaseManager::logEvent(const std::string& name) const {
  Tallyvane_ByteBrew::Instance().logSimpleEvent(name);
  if (!MaySend(kPlainEventNotReady)) return;
  Outside().analytics.LogEvent({name});
  AdLog("FBEvent Loged: {}", name);
}

void FirebaseManager::logEventWithStringValueParameter(const std::string& name,
                                                       const std::string& parameter,
                                                       const std::string& value) const {
  Tallyvane_ByteBrew::Instance().logParametierizedEvent(name, parameter, value);
  SendParameterized(name, {parameter, value}, value);
}

// Unlike the string variant, this one does not pass the event to ByteBrew.
void FirebaseManager::logEventWithIntValueParameter(const std::string& name,
                                                    const std::string& parameter, int value) const {
  SendParameterized(name, {parameter, value}, std::to_string(value));
}

void FirebaseManager::SendParameterized(const std::string& name, const Parameter& parameter,
                                        const std::string& valueText) const {
  if (!MaySend(kPlainEventNotReady)) return;
  // An empty parameter name or value text reduces the event to its bare name. An int's text is
  // never empty, so for ints only the name can cause this.
  if (parameter.name.empty() || valueText.empty()) return Outside().analytics.LogEvent({name});
  Outside().analytics.LogEvent({name, {parameter}});
  AdLog("FBEvent Loged Parameterized: {} {} {}", name, parameter.name, valueText);
}

void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int levelNumber,
                                          LevelFailReason reason) {
  const char* statusName = kLevelStatusNames[static_cast<int>(status)];
  const char* reasonName = kFailReasonNames[static_cast<int>(reason)];
  // Stored before the gate, so later ad events carry the right level even if this event is
  // dropped. After a start of Boss level 7, they report LevelNo 7 and LevelType "Boss".
  currentLevelNumber = levelNumber;
  currentLevelType = kLevelTypeNames[static_cast<int>(type)];
  AdLog("ProgressionEvent::{}:{}:{}: {}", statusName, currentLevelType, levelNumber, reasonName);
  if (!MaySend(kPlainEventNotReady)) return;
  Outside().analytics.LogEvent({statusName,
                                {{"LevelType", currentLevelType},
                                 {"LevelNo", levelNumber},
                                 {"LevelFailReason", reasonName}}});
}

}  // namespace services
