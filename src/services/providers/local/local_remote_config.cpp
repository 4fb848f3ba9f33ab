/*
 * Serves remote values from the backend's configuration by way of two JSON texts in the settings.
 * Fetch writes the first, Activate copies it over the second, and the getters read only the
 * second, so fetched values stay unseen until Activate succeeds. Remote values and defaults alike
 * are turned into text and then read as the type asked for.
 */
#include "services/providers/local/local_remote_config.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace services {
namespace {

using Json = nlohmann::json;

constexpr const char* kFetchedKey = "RemoteConfigFetched";
constexpr const char* kFetchTimeKey = "RemoteConfigFetchTime";
constexpr const char* kActiveKey = "RemoteConfigActive";

// Text that is not JSON gives a value of no type at all.
Json Parse(const std::string& text) {
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Gives nothing when the text does not read as T. The general template has no body, so a new type
// needs its own specialization.
template <class T>
std::optional<T> Read(const std::string& text);

template <>
std::optional<std::string> Read(const std::string& text) {
  return text;
}

template <>
std::optional<bool> Read(const std::string& text) {
  // The spelling must match exactly: "True" or "yes" gives nothing.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

template <>
std::optional<double> Read(const std::string& text) {
  const Json value = Parse(text);
  return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

template <>
std::optional<std::int64_t> Read(const std::string& text) {
  using Limits = std::numeric_limits<std::int64_t>;
  const Json value = Parse(text);
  if (!value.is_number()) return std::nullopt;
  // Clamps before converting, because casting a double beyond the integer range is undefined.
  // "1e30" gives the largest value, and "2.9" goes on to the last line and gives 2.
  if (value.get<double>() >= static_cast<double>(Limits::max())) return Limits::max();
  if (value.get<double>() <= static_cast<double>(Limits::min())) return Limits::min();
  return value.get<std::int64_t>();
}

double SecondsSinceEpoch() {
  return std::chrono::duration<double>(CalendarNow().time_since_epoch()).count();
}

// A fetch that lies in the future, because the clock was set back, counts as stale.
bool IsCacheFresh(std::chrono::seconds period) {
  const std::optional<double> fetched = Read<double>(settings::GetString(kFetchTimeKey));
  // Without a readable time the cache is stale, so a first run fetches.
  if (!fetched) return false;
  const double age = SecondsSinceEpoch() - *fetched;
  // With a period of 3600 and a fetch at 1000, the cache is fresh at 4599 (age 3599) and stale at
  // 4600. A period of zero is never fresh.
  return age >= 0 && age < period.count();
}

}  // namespace

void LocalRemoteConfig::CheckDependencies(Completion done) {
  backend_.Answer(std::move(done), backend_.config.dependencies);
}

void LocalRemoteConfig::SetDefaults(RemoteDefaults defaults, Action done) {
  // Replaces the whole table, so keys from an earlier call are gone.
  defaults_ = std::move(defaults);
  backend_.Answer(std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cachePeriod, Completion done) {
  // A fresh cache answers Ok even when the configuration says that fetches fail or the network is
  // unreachable.
  if (IsCacheFresh(cachePeriod)) return backend_.Answer(std::move(done), Outcome::Ok);

  const Outcome outcome = backend_.config.reachable ? backend_.config.fetch : Outcome::Fails;
  // A failed fetch leaves the old values and the old time alone, so it does not count as a fetch
  // when the cache is next checked.
  if (outcome == Outcome::Ok) {
    settings::SetString(kFetchedKey, Json(backend_.config.remote).dump());
    settings::SetString(kFetchTimeKey, fmt::format("{}", SecondsSinceEpoch()));
  }
  backend_.Answer(std::move(done), outcome);
}

void LocalRemoteConfig::Activate(Completion done) {
  if (backend_.config.activation == Outcome::Ok)
    settings::SetString(kActiveKey, settings::GetString(kFetchedKey));
  backend_.Answer(std::move(done), backend_.config.activation);
}

template <class T>
std::optional<T> LocalRemoteConfig::Get(const std::string& key) const {
  const Json active = Parse(settings::GetString(kActiveKey));
  // In text that is no JSON object, find gives end(), so the search moves on to the defaults. A
  // value that is not a string is passed over too, as is one that does not read as T: "abc" asked
  // for as a long, with a default of 5, gives 5.
  if (const auto text = active.find(key); text != active.end() && text->is_string()) {
    if (const std::optional<T> value = Read<T>(text->get<std::string>())) return value;
  }
  const auto fallback = defaults_.find(key);
  if (fallback == defaults_.end()) return std::nullopt;
  // The default takes the same way through text, so its stored type need not match: an integer 1
  // reads as the double 1.0 and as the bool true.
  return Read<T>(
      std::visit([](const auto& value) { return fmt::format("{}", value); }, fallback->second));
}

std::optional<bool> LocalRemoteConfig::GetBool(const std::string& key) const {
  return Get<bool>(key);
}
std::optional<std::int64_t> LocalRemoteConfig::GetLong(const std::string& key) const {
  return Get<std::int64_t>(key);
}
std::optional<double> LocalRemoteConfig::GetDouble(const std::string& key) const {
  return Get<double>(key);
}
std::optional<std::string> LocalRemoteConfig::GetString(const std::string& key) const {
  return Get<std::string>(key);
}

}  // namespace services
