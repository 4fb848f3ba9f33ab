/*
 * Implements the small providers on top of the shared Backend. A call that is worth tracing goes
 * into the journal under its service's name, and a call that takes a callback gets its answer
 * through the backend, with an outcome read from the configuration. Nothing here depends on an
 * earlier call, except that Start in LocalAttribution uses the handler stored by
 * OnRequestResponse.
 */
#include "services/providers/local/small_stand_ins.h"

namespace services {
namespace {

Outcome FailsIf(bool fails) { return fails ? Outcome::Fails : Outcome::Ok; }

}  // namespace

void LocalConsent::UpdateInformation(bool underAgeOfConsent, Completion done) {
  backend_.journal.Record("consent", {"UpdateInformation", {{"underAge", underAgeOfConsent}}});
  // Only UpdateFails fails here. A configured FormFails lets this step pass and shows up in
  // ShowFormIfRequired. The outcome is settled now, so changing the configuration during the delay
  // does not alter it.
  const Outcome outcome = FailsIf(backend_.config.consent == ConsentOutcome::UpdateFails);
  // Post waits out the delay and only then hands the answer to the backend. The closure keeps
  // this, so the object must still exist when it runs.
  backend_.Post([this, done = std::move(done), outcome] { backend_.Answer(done, outcome); },
                backend_.config.consentDelay);
}

void LocalConsent::ShowFormIfRequired(Completion done) {
  backend_.Answer(std::move(done), FailsIf(backend_.config.consent == ConsentOutcome::FormFails));
}

bool LocalConsent::CanRequestAds() const {
  // Reads the configuration directly, so the answer does not depend on whether the update or the
  // form has run. Every value but Given refuses.
  return backend_.config.consent == ConsentOutcome::Given;
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
  backend_.journal.Record("analytics", event);
}

void LocalAttribution::Record(AnalyticsEvent event) {
  backend_.journal.Record("attribution", std::move(event));
}

void LocalAttribution::OnRequestResponse(std::function<void(int)> handler) {
  // There is one handler: a later call replaces it.
  onResponse_ = std::move(handler);
}

// The developer key is a secret, so it is not recorded.
void LocalAttribution::Start(const std::string&, const std::string& appId, bool debug,
                             FindListener listener) {
  Record({"Start", {{"appId", appId}, {"debug", debug}}});
  // Both the handler and the listener are looked up when the answer runs, not when Start is
  // called, so one that is set in between is still reached. A null listener is skipped.
  backend_.Answer([this, listener] {
    Notify(onResponse_, 200);
    if (ConversionListener* found = listener()) found->onConversionDataSuccess("organic");
  });
}

void LocalAttribution::StartAdRevenue(bool debug) {
  Record({"StartAdRevenue", {{"debug", debug}}});
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  Parameters parameters = {{"network", revenue.network},
                           {"mediation", static_cast<std::int64_t>(revenue.mediation)},
                           {"revenue", revenue.revenue},
                           {"currency", revenue.currency}};
  // Extras follow the four fixed entries and are not compared with them, so an extra called
  // "currency" would be a second entry of that name.
  for (const Parameter& extra : revenue.extras) parameters.push_back(extra);
  Record({"AdRevenue", std::move(parameters)});
}

// Only the fact of the call is recorded; the token is dropped.
void LocalAttribution::SetUninstallToken(const std::string&) { Record({"SetUninstallToken"}); }

void LocalAttribution::Log(const std::string& topic, const std::string& text) {
  // The topic becomes the parameter's name and the text its value.
  Record({"Log", {{topic, text}}});
}

void LocalStore::Record(AnalyticsEvent event) {
  backend_.journal.Record("store", std::move(event));
}

void LocalStore::RequestReview(Completion done) {
  Record({"RequestReview"});
  backend_.Answer(std::move(done), backend_.config.reviewRequest);
}

void LocalStore::LaunchReview(Completion done) {
  Record({"LaunchReview"});
  backend_.Answer(std::move(done), backend_.config.reviewLaunch);
}

void LocalStore::GetUpdateInfo(std::function<void(const Error&, const UpdateInfo&)> done) {
  Record({"GetUpdateInfo"});
  // The backend answers with an error alone, so the wrapper adds an empty UpdateInfo: no staleness
  // and priority 0, whatever the outcome.
  backend_.Answer([done](const Error& error) { done(error, {}); }, backend_.config.updateCheck);
}

void LocalStore::StartFlexibleUpdate(bool allowAssetPackDeletion, Action done) {
  Record({"StartFlexibleUpdate", {{"allowAssetPackDeletion", allowAssetPackDeletion}}});
  // An Action carries no error, so this step cannot report a failure; CompleteUpdate can.
  backend_.Answer(std::move(done));
}

void LocalStore::CompleteUpdate(Completion done) {
  Record({"CompleteUpdate"});
  backend_.Answer(std::move(done), backend_.config.updateInstall);
}

void LocalNotifications::Record(AnalyticsEvent event) {
  backend_.journal.Record("notifications", std::move(event));
}

void LocalNotifications::RequestPermission(const std::string& permission) {
  Record({"RequestPermission", {{"permission", permission}}});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Record({"RegisterChannel",
          {{"id", channel.id},
           {"name", channel.name},
           {"description", channel.description},
           {"importance", static_cast<std::int64_t>(channel.importance)}}});
}

void LocalNotifications::CancelAllScheduled() { Record({"CancelAllScheduled"}); }

void LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  // The time is written as a time_t and the interval as a count of hours, so a daily reminder has
  // repeatHours 24.
  Parameters parameters = {
      {"channel", channelId},
      {"title", notification.title},
      {"text", notification.text},
      {"icon", notification.icon},
      {"fireTime", std::int64_t{std::chrono::system_clock::to_time_t(notification.fireTime)}},
      {"repeatHours", std::int64_t{notification.repeatInterval.count()}}};
  // The entry is left out when the caller chose no id, which keeps that case apart from every real
  // number.
  if (notification.id) parameters.push_back({"id", *notification.id});
  Record({"Send", std::move(parameters)});
}

// The same flag makes a remote config fetch fail, so the two agree about the network.
bool LocalDevice::IsInternetReachable() const { return backend_.config.reachable; }

void LocalDevice::CallPlugin(const std::string& pluginClass, const std::string& method) {
  // The two names become the event's name: "Foo" and "bar" are recorded as "Foo.bar".
  backend_.journal.Record("plugin", {pluginClass + "." + method});
}

void LocalDevice::OnMessagingToken(std::function<void(const std::string&)> handler) {
  // The handler travels with the answer and is not stored here.
  backend_.Answer([handler] { handler("local-token"); });
}

}  // namespace services
