/*
 * Slides the rating panel in and out with timed routines. Both answers lead to Leave, which ends
 * for good only if the rated flag is set.
 */
#include "dentist/selection/rate_popu_up.h"

#include "services/links.h"
#include "shell/keys.h"

namespace dentist {

using shell::MyConstants::RATE_CLICKED;

void RatePopuUp::Rate() {
  services::OpenLink(services::Link::StorePage);
  shell::MyUtils::SetBool(RATE_CLICKED, true);
  Later();
}

// A press while Leave is running is ignored, so its long wait is not started over.
void RatePopuUp::Later() {
  if (!IsRoutineRunning(&RatePopuUp::Leave)) StartRoutine(&RatePopuUp::Leave);
}

// Stops a waiting Leave first, or it would bring the panel in again later.
void RatePopuUp::Show() {
  StopAllRoutines();
  StartRoutine(&RatePopuUp::Arrive);
}

Routine RatePopuUp::Leave() {
  co_await Seconds(0.5f);
  Slide({0, 100}, 0.2f);
  co_await Seconds(0.15f);
  Slide(kAway, 0.4f);
  co_await Seconds(1.5f);
  if (shell::MyUtils::GetBool(RATE_CLICKED)) co_return;
  co_await Seconds(RandomInt(100, 150));
  co_await Arrive();
}

Routine RatePopuUp::Arrive() {
  Slide({0, 400}, 0.4f);
  co_await Seconds(0.35f);
  Slide({0, 0}, 0.15f);
}

void RatePopuUp::Slide(Vec2 to, float seconds) {
  MoveTo(*parent, to, {.time = seconds, .ease = Ease::Linear, .local = true});
}

}  // namespace dentist
