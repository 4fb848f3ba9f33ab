#include "engine/settings/settings.h"

#include <utility>

#include "engine/game.h"

namespace engine::settings {
namespace {

SettingsStore& Store() { return Game::Current().store; }

}  // namespace

int GetInt(std::string_view key, int missing) {
  const auto* value = std::get_if<std::int64_t>(&Store().Get(key));
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : missing;
}

float GetFloat(std::string_view key, float missing) {
  const auto* value = std::get_if<double>(&Store().Get(key));
  return value ? static_cast<float>(*value) : missing;
}

std::string GetString(std::string_view key, std::string_view missing) {
  const auto* value = std::get_if<std::string>(&Store().Get(key));
  return value ? *value : std::string(missing);
}

void SetInt(std::string_view key, int value) { Store().Set(key, std::int64_t{value}); }
void SetFloat(std::string_view key, float value) { Store().Set(key, double{value}); }
void SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

bool Has(std::string_view key) { return !std::holds_alternative<std::monostate>(Store().Get(key)); }
void Remove(std::string_view key) { Store().Set(key, {}); }

}  // namespace engine::settings
