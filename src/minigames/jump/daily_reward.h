#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace jump {

// A moment stored as the decimal text of a signed 64-bit number: the UTC time in ticks of 100 ns
// since 0001-01-01, with the top bit set to mark it as a local time, so the text is negative.
std::string EncodeLocalTime(CalendarTime time);
// Empty for a text that is no such number.
std::optional<CalendarTime> DecodeLocalTime(std::string_view text);

// Times the daily gift. It lasts the whole run of the app.
class DailyRewardController_Jump final : public Component {
 public:
  static constexpr std::string_view NextRewardTimePPK = "ARCADE_NEXT_DAILY_REWARD_TIME";
  static DailyRewardController_Jump* Instance() { return instance_.get(); }

  // The stored time, or now when none is stored.
  CalendarTime NextRewardTime() const;
  CalendarTime::duration TimeUntilReward() const { return NextRewardTime() - CalendarNow(); }
  bool CanRewardNow() const { return TimeUntilReward() <= CalendarTime::duration::zero(); }
  int GetRandomReward() const { return RandomInt(minRewardValue, maxRewardValue + 1); }
  void ResetNextRewardTime();

  int rewardIntervalHours = 6;
  int rewardIntervalMinutes = 0;
  int rewardIntervalSeconds = 0;
  int minRewardValue = 20;
  int maxRewardValue = 50;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static inline Ref<DailyRewardController_Jump> instance_;
};

}  // namespace jump
