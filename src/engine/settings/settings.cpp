/*
 * Gives typed access to the game's settings store. The plain getters accept just their own stored
 * type and otherwise return the caller's fallback, while GetCount converts whole numbers, reals
 * and text into a count from 0 up. Writes go straight to the store's memory, which saves them
 * later.
 */
#include "engine/settings/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/game.h"

namespace engine::settings {
namespace {

SettingsStore& Store() { return Game::Current().store; }

constexpr int kMostCount = std::numeric_limits<int>::max();

int ClampedCount(double value) {
  // NaN compares false with both bounds, so clamp would let it through, and its conversion to int
  // is undefined.
  if (std::isnan(value)) return 0;
  // Clamping comes before the cast because converting a double outside int's range is undefined.
  // Fractions are cut off: 12.9 gives 12.
  return static_cast<int>(std::clamp(value, 0.0, double{kMostCount}));
}

// A number written as text, with nothing but spaces round it.
std::optional<double> NumberIn(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars does not take a leading plus, so "+500" is read as "500".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text: "12x" stops at the x and counts as no number.
  const bool whole = !text.empty() && end == text.data() + text.size();
  if (!whole || std::isnan(value)) return std::nullopt;
  // Past a double's range: from_chars reports it, but the number is still plainly a huge one.
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

int GetInt(std::string_view key, int missing) {
  const auto* value = std::get_if<std::int64_t>(&Store().Get(key));
  // A stored whole number too large or small for int gives the fallback, unlike in GetCount, which
  // clamps it.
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

int GetCount(std::string_view key, int missing) {
  const platform::StoredValue& stored = Store().Get(key);
  if (const auto* whole = std::get_if<std::int64_t>(&stored)) {
    // Clamped while still 64 bits wide: -5 gives 0 and 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(*whole, 0, kMostCount));
  }
  if (const auto* real = std::get_if<double>(&stored)) return ClampedCount(*real);
  if (const auto* text = std::get_if<std::string>(&stored)) {
    return ClampedCount(NumberIn(*text).value_or(0));
  }
  return missing;
}

int AddToCount(int count, std::int64_t amount) {
  // The amount is first cut to twice int's range, so that adding count cannot overflow 64 bits.
  // That is still enough to carry a count to either end: 10 plus the largest int64 becomes 10 +
  // 4294967294, which then stops at 2147483647.
  const std::int64_t sum = std::clamp<std::int64_t>(amount, -kMostCount * 2LL, kMostCount * 2LL);
  return static_cast<int>(std::clamp<std::int64_t>(count + sum, 0, kMostCount));
}

bool Has(std::string_view key) { return !std::holds_alternative<std::monostate>(Store().Get(key)); }
// Stores an empty value instead of erasing the key, so the removal itself is written out by the
// next save. Has then answers false and the getters give their fallbacks.
void Remove(std::string_view key) { Store().Set(key, {}); }

}  // namespace engine::settings
