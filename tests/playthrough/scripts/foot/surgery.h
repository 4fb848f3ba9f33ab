#pragma once

#include "script/script.h"

namespace playthrough {

// As a child would, waits for a level of the first four to come in from behind the curtain
// before reaching for a tool: the curtain takes the pointer until it has cleared.
inline void AwaitFadeIn(Player& player) {
  player.WaitUntil(
      Active("FadeImage") &&
          Condition{"the level has faded in", [] { return Thing("FadeImage").Alpha() < 0.05f; }},
      4);
  player.Wait(0.2f);
}

// The kidney dish slid in from the left and resting on the blanket, where a child sees it whole.
inline Condition DishOut() {
  return {"the dish is out on the blanket", [] {
            const float x = Thing("Plate").Spot().x;
            return x > 85 && x < 150;
          }};
}

}  // namespace playthrough
