#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/component_helpers.h"
#include "services/providers/ad_types.h"
#include "services/providers/analytics_event.h"
#include "services/providers/remote_config.h"

namespace services {

enum class AdStatus { AdRequest, AdClick, AdPaid };
enum class LevelStatus { LevelStart, LevelFailed, LevelComplete, LevelSkip };
enum class LevelType {
  Classic,
  Boss,
  Multiplayer,
  Challenge,
  MetaGame,
  Puzzle,
  Mode1,
  Mode2,
  Mode3
};
enum class LevelFailReason { NotApplicable, OutOfTime, OutOfMoves, Collided };

// Counts sessions, copies the remote values into the facade once a run, and sends the ad layer's
// events. Events are dropped until the services are ready.
class FirebaseManager : public LogsThroughFacade {
 public:
  using AddDefaults = std::function<void(RemoteDefaults&)>;

  // It lives in the facade.
  static FirebaseManager& Instance();

  void InitializeFirebase();
  bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
  bool shouldShowOpenAdsBasedOnSessionNo() const;
  // Lets game code add remote keys of its own, and read them after the fetch.
  void setFirebaseRemoteValuesGameLogicFN(AddDefaults addDefaults, Action readValues);

  // Each gives the fallback before the services are ready, or when the key has no such value.
  std::int64_t getRemoteLong(const std::string& key, std::int64_t fallback) const;
  bool getRemoteValuebool(const std::string& key, bool fallback) const;
  double getValueDouble(const std::string& key, double fallback) const;
  std::string getValueString(const std::string& key, const std::string& fallback) const;

  void logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                    const MaxAdInfo* info) const;
  void logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                    const AdValue* value) const;
  void logEvent(const std::string& name) const;
  void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                        const std::string& value) const;
  void logEventWithIntValueParameter(const std::string& name, const std::string& parameter,
                                     int value) const;
  void logLevelProgression(LevelStatus status, LevelType type, int levelNumber,
                           LevelFailReason reason);

  int SDKsessionNumber = 0;

 private:
  // A remote key, the field it sets, and its default where that is not the field's present value.
  struct RemoteField {
    const char* key;
    std::variant<bool*, int*, float*> field;
    std::optional<RemoteValue> fixedDefault = {};
  };

  // The parameters of an ad event that differ between the networks.
  struct AdDetails {
    std::string platform;
    std::string placement = "N.A";
    std::string source = "N.A";
    std::string unit = "N.A";
    std::string currency = "N.A";
    Parameter::Value revenue = "N.A";
  };

  std::vector<RemoteField> RemoteFields();
  void OnDependenciesChecked(const Error& error);
  void callFirebaseCustomDefaults(RemoteDefaults& defaults);
  void OnDefaultsSet();
  void FetchComplete();

  bool MaySend(const char* notReadyLine) const;
  void SendAdEvent(AdStatus status, AdFormats format, const AdDetails& details) const;
  void SendParameterized(const std::string& name, const Parameter& parameter,
                         const std::string& valueText) const;

  bool _FirebaseOkToUse = false;
  int SDKSessionNumberToShowOpenAdFrom = 0;
  bool logAdRequests = true;
  bool logBannerAdData = false;
  int currentLevelNumber = -1;
  std::string currentLevelType = "Default";
  AddDefaults customRemoteValuesFuntion;
  Action setGameLogicRemoteValuesFuntion;
};

}  // namespace services
