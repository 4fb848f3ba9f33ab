/*
 * Turns the share of a tween's time into the share of its way by plain formulas, with no state.
 * Eased settles both ends exactly and handles the curves that have no variants; for the others it
 * splits the enum value into a family and a form, and builds "out" and "in-out" from In. The split
 * leans on the order of the enum, which runs in threes on both sides of Linear and Spring.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSwingPeriod = 0.3f;

// Four arcs of one parabola that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1 / 2.75, where the second starts with 0.25 + 0.75.
float BounceOut(float t) {
  const auto arc = [t](float middle, float height) {
    const float fromMiddle = t - middle / 2.75f;
    return 7.5625f * fromMiddle * fromMiddle + height;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// Each family is given by its "in" curve; "out" and "in-out" are that curve turned round.
float In(Ease family, float t, bool bothEnds) {
  switch (family) {
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBounce:
      return 1 - BounceOut(1 - t);
    case Ease::InBack:
      // The in-out form halves the curve, so its overshoot is larger: the dip below 0 stays near
      // 0.1 either way.
      return Back(t, 1.70158f * (bothEnds ? 1.525f : 1));
    default:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kSwingPeriod);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends must be exact, and the formulas alone do not give that: InExpo would be about 0.001
  // at 0.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Punch ? 0 : 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Punch) return std::exp2(-10 * t) * std::sin(t * 2 * kPi / kSwingPeriod);
  if (ease == Ease::Spring) {
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
  }
  const int number = static_cast<int>(ease);
  // OutBack is 27 and InBounce 23, so the form is 4 % 3 = 1 and the family 26, InBack. The second
  // base is needed because Linear and Spring break the run of threes.
  const int form = (ease < Ease::Linear ? number : number - static_cast<int>(Ease::InBounce)) % 3;
  const Ease family = static_cast<Ease>(number - form);
  if (form == 0) return In(family, t, false);
  if (form == 1) return 1 - In(family, 1 - t, false);
  // InOutQuad at 0.75 reads the "in" curve at 0.5 and gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
