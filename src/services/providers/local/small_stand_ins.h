/*
 * Declares six providers that share one Backend by reference, so their journal entries and
 * configured answers come from the same place. The backend must be made before them and outlive
 * them, since pending answers and later calls go through it.
 */
#pragma once

#include "services/providers/local/backend.h"
#include "services/providers/providers.h"

// The stand-ins that do no more than write to the journal and give the configured answer.
namespace services {

// One configured consent value decides all three methods. No call changes it, so a failed form
// does not by itself alter what CanRequestAds says.
class LocalConsent : public Consent {
 public:
  explicit LocalConsent(Backend& backend) : backend_(backend) {}

  void UpdateInformation(bool underAgeOfConsent, Completion done) override;
  void ShowFormIfRequired(Completion done) override;
  bool CanRequestAds() const override;

 private:
  Backend& backend_;
};

class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(Backend& backend) : backend_(backend) {}

  void LogEvent(const AnalyticsEvent& event) override;

 private:
  Backend& backend_;
};

// Records its calls in the journal, except OnRequestResponse, which only stores the handler that
// Start later notifies with status 200.
class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(Backend& backend) : backend_(backend) {}

  void OnRequestResponse(std::function<void(int statusCode)> handler) override;
  void Start(const std::string& developerKey, const std::string& appId, bool debug,
             FindListener listener) override;
  void StartAdRevenue(bool debug) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
  void SetUninstallToken(const std::string& token) override;
  void Log(const std::string& topic, const std::string& text) override;

 private:
  void Record(AnalyticsEvent event);

  Backend& backend_;
  // Empty until OnRequestResponse is called; Start passes it to Notify either way.
  std::function<void(int)> onResponse_;
};

// Each call is recorded before it is answered, so a step that is set to fail still leaves its
// entry.
class LocalStore : public Store {
 public:
  explicit LocalStore(Backend& backend) : backend_(backend) {}

  void RequestReview(Completion done) override;
  void LaunchReview(Completion done) override;
  void GetUpdateInfo(std::function<void(const Error&, const UpdateInfo&)> done) override;
  void StartFlexibleUpdate(bool allowAssetPackDeletion, Action done) override;
  void CompleteUpdate(Completion done) override;

 private:
  void Record(AnalyticsEvent event);

  Backend& backend_;
};

// The interface has no callbacks, so a journal entry is the whole effect of each call.
// CancelAllScheduled adds an entry of its own and keeps no list of what was sent.
class LocalNotifications : public Notifications {
 public:
  explicit LocalNotifications(Backend& backend) : backend_(backend) {}

  void RequestPermission(const std::string& permission) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  void Send(const Notification& notification, const std::string& channelId) override;

 private:
  void Record(AnalyticsEvent event);

  Backend& backend_;
};

// Reachability and orientation are read from the configuration at each call, so a change there
// shows at once.
class LocalDevice : public Device {
 public:
  explicit LocalDevice(Backend& backend) : backend_(backend) {}

  bool IsInternetReachable() const override;
  Orientation ScreenOrientation() const override { return backend_.config.orientation; }
  void CallPlugin(const std::string& pluginClass, const std::string& method) override;
  void OnMessagingToken(std::function<void(const std::string& token)> handler) override;

 private:
  Backend& backend_;
};

}  // namespace services
