#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
inline constexpr float kPhysicsStepSeconds = 0.02f;
// Absorbs the rounding of a float duration, so that 0.1 s is six frames and never seven.
inline constexpr double kTimeTolerance = 2e-5;

// The scaled clock follows the time scale; the real one counts frames.
enum class Clock { Scaled, Real };
using CalendarTime = std::chrono::system_clock::time_point;

// Seconds since the game started.
float Now(Clock clock = Clock::Scaled);
// The length of this frame.
float DeltaTime(Clock clock = Clock::Scaled);
std::int64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);
// The date and time, in UTC.
CalendarTime CalendarNow();

struct Clocks {
  void Advance();
  double Read(Clock clock) const { return clock == Clock::Real ? real : scaled; }

  std::int64_t frame = 0;
  double scaled = 0;
  double real = 0;
  double scaledDelta = 0;
  float timeScale = 1;
  // When set, the calendar moves with the frames instead of following the machine's clock.
  std::optional<CalendarTime> calendar;
};

}  // namespace engine
