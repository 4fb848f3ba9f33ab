#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct Parameter {
  using Value = std::variant<std::string, std::int64_t, double, bool>;

  std::string name;
  Value value;

  bool operator==(const Parameter&) const = default;
};

// Order matters, and a name may come twice.
using Parameters = std::vector<Parameter>;

struct AnalyticsEvent {
  std::string name;
  Parameters parameters = {};

  bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace services
