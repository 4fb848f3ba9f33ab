#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "services/providers/callback.h"

namespace services {

using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;
using RemoteDefaults = std::map<std::string, RemoteValue>;

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void CheckDependencies(Completion done) = 0;
  virtual void SetDefaults(RemoteDefaults defaults, Action done) = 0;
  // Asks for nothing while the last good fetch is younger than the cache period.
  virtual void Fetch(std::chrono::seconds cachePeriod, Completion done) = 0;
  // Puts the fetched values in force, for later runs too.
  virtual void Activate(Completion done) = 0;

  // The active value, else the key's default; empty when neither reads as the type asked for.
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;
  virtual std::optional<std::int64_t> GetLong(const std::string& key) const = 0;
  virtual std::optional<double> GetDouble(const std::string& key) const = 0;
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
};

}  // namespace services
