/*
 * Slides the bar in and out and fills it in small timed steps.
 */
#include "heart/common/sp_bar.h"

#include <cmath>

namespace heart {
namespace {

constexpr float kStep = 0.01f;

void Slide(Node& bar, Vec2 place) {
  MoveTo(bar, place, {.time = 0.4f, .ease = Ease::InOutBack, .local = true});
}

}  // namespace

void SP_Bar::BringBar() {
  ClearBar();
  Slide(node(), kShown);
}

void SP_Bar::BarBack() { Slide(node(), kHidden); }

Routine SP_Bar::LoadBar(float amount) {
  // Rounded, since 0.3 / 0.01 in floats may just miss 30. Zero or less adds nothing.
  for (long steps = std::lround(amount / kStep); steps > 0; --steps) {
    co_await Seconds(0.01f);
    _LoadBar(kStep);
  }
}

}  // namespace heart
