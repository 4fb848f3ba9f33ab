#pragma once

#include "engine/engine.h"

namespace shell {

// Seconds, each counted from the step before.
struct LoadingTimes {
  std::optional<float> untilRectangle = {};  // none: no medium rectangle is shown
  float untilInterstitial = 0;
  float untilEnd = 0;
};

inline constexpr LoadingTimes kLeavingALevel{0.5f, 0.5f, 0.5f};

// Shows the loading panel, the medium rectangle and an interstitial, and hides the rectangle.
// Await it, and then load the scene.
Routine ShowLoadingAds(Ref<Node> loadingPanel, LoadingTimes times);

}  // namespace shell
