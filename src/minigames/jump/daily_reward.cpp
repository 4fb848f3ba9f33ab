/*
 * Turns moments into text for the settings and back, and keeps the daily gift's due time there.
 * ResetNextRewardTime writes the text and NextRewardTime parses it on each call, so the setting is
 * the only record of the wait.
 */
#include "minigames/jump/daily_reward.h"

#include <charconv>

#include "shell/singleton.h"

namespace jump {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
// Bits 0 to 61 hold the ticks; masking drops both top bits, so the mark never reaches the
// arithmetic.
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;

}  // namespace

std::string EncodeLocalTime(CalendarTime time) {
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
  const auto ticks = static_cast<std::uint64_t>(sinceEpoch + kTicksAtUnixEpoch);
  // With bit 63 set the signed value is negative: the Unix epoch is written as
  // -8602016068854775808.
  return std::to_string(static_cast<std::int64_t>(ticks | kLocalMark));
}

std::optional<CalendarTime> DecodeLocalTime(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that doesn't fit, so the end is checked too: "12x" is
  // refused, as is an empty text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTickBits);
  return CalendarTime(
      std::chrono::duration_cast<CalendarTime::duration>(Ticks(ticks - kTicksAtUnixEpoch)));
}

void DailyRewardController_Jump::OnCreate() { shell::KeepFirst(*this, instance_); }

void DailyRewardController_Jump::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

CalendarTime DailyRewardController_Jump::NextRewardTime() const {
  // An unreadable time counts as none.
  return DecodeLocalTime(settings::GetString(NextRewardTimePPK)).value_or(CalendarNow());
}

void DailyRewardController_Jump::ResetNextRewardTime() {
  const auto interval = std::chrono::hours(rewardIntervalHours) +
                        std::chrono::minutes(rewardIntervalMinutes) +
                        std::chrono::seconds(rewardIntervalSeconds);
  // Counted from now, not from the last due time, so a late claim moves the next one back.
  settings::SetString(NextRewardTimePPK, EncodeLocalTime(CalendarNow() + interval));
}

}  // namespace jump
