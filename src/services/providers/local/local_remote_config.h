/*
 * Declares a RemoteConfig whose four typed getters share one private template.
 */
#pragma once

#include "services/providers/local/backend.h"
#include "services/providers/remote_config.h"

namespace services {

// Fetches the "remote" table of the configuration. Fetched and active values are kept in the
// settings.
class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(Backend& backend) : backend_(backend) {}

  void CheckDependencies(Completion done) override;
  void SetDefaults(RemoteDefaults defaults, Action done) override;
  void Fetch(std::chrono::seconds cachePeriod, Completion done) override;
  void Activate(Completion done) override;

  std::optional<bool> GetBool(const std::string& key) const override;
  std::optional<std::int64_t> GetLong(const std::string& key) const override;
  std::optional<double> GetDouble(const std::string& key) const override;
  std::optional<std::string> GetString(const std::string& key) const override;

 private:
  // The body is in the .cpp, so the template can be used only there.
  template <class T>
  std::optional<T> Get(const std::string& key) const;

  // Not owned: the backend must outlive this object.
  Backend& backend_;
  // Held in memory only, unlike the fetched values, so each run has to set them again.
  RemoteDefaults defaults_;
};

}  // namespace services
