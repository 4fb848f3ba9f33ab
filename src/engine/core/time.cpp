/*
 * Advances the clocks by a fixed 1/60 s a frame, however long the frame really took, and reads the
 * current game's clocks for game code.
 */
#include "engine/core/time.h"

#include "engine/game.h"

namespace engine {

void Clocks::Advance() {
  ++frame;
  // A changed scale counts from the next Advance: 0.5 then gives steps of 1/120 s.
  scaledDelta = static_cast<double>(timeScale) / kFramesPerSecond;
  scaled += scaledDelta;
  real += 1.0 / kFramesPerSecond;
}

float Now(Clock clock) { return static_cast<float>(Game::Current().clocks.Read(clock)); }

float DeltaTime(Clock clock) {
  return clock == Clock::Real ? kFrameSeconds
                              : static_cast<float>(Game::Current().clocks.scaledDelta);
}

std::int64_t FrameCount() { return Game::Current().clocks.frame; }
float TimeScale() { return Game::Current().clocks.timeScale; }
void SetTimeScale(float scale) { Game::Current().clocks.timeScale = std::max(scale, 0.f); }

CalendarTime CalendarNow() {
  return Game::Current().clocks.calendar.value_or(std::chrono::system_clock::now());
}

}  // namespace engine
