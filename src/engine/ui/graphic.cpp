/*
 * Works out a graphic's fade from the clock whenever it is asked for, so nothing has to be updated
 * per frame.
 */
#include "engine/ui/graphic.h"

#include "engine/game.h"

namespace engine {

void Graphic::EaseAlpha(float target, float seconds, Ease ease, Clock clock) {
  // FadeAlpha is read before the old fade is replaced, so a new one goes on from the alpha reached
  // so far.
  fade_ = {FadeAlpha(), target, node().IsActive() ? seconds : 0, Game::Current().clocks.Read(clock),
           clock,       ease};
}

float Graphic::FadeAlpha() const {
  const double elapsed = Game::Current().clocks.Read(fade_.clock) - fade_.start;
  // A fade of no length ends here, before the division.
  if (elapsed >= fade_.seconds - kTimeTolerance) return fade_.to;
  return Lerp(fade_.from, fade_.to, Eased(fade_.ease, static_cast<float>(elapsed / fade_.seconds)));
}

}  // namespace engine
