#include "foot/surgeries/surgery4/vein_hearts.h"

namespace foot {

void VeinHearts::Light(int heart, const Picture& look) {
  if (heart < 0 || heart >= static_cast<int>(hearts.size())) return;
  Node& lit = *hearts[static_cast<std::size_t>(heart)];
  lit.image().picture = look;
  // A little swell as it changes, so that the eye is drawn to it.
  lit.SetLocalScale({1.35f, 1.35f, 1});
  ScaleTo(lit, {1, 1, 1}, {.time = 0.3f, .ease = Ease::OutBack, .local = true});
}

}  // namespace foot
