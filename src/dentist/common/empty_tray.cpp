/*
 * Moves the tray picture's alpha towards 1 while a visible tool lies near the tray's centre, and
 * towards 0 otherwise.
 */
#include "dentist/common/empty_tray.h"

namespace dentist {

void EmptyTrayFades::OnLateUpdate() {
  constexpr float kFadeSeconds = 0.2f;
  // A full fade takes 0.2 real seconds, so a frame of 0.05 s moves the alpha by 0.25.
  const float step = DeltaTime(Clock::Real) / kFadeSeconds;
  shown_ = std::clamp(shown_ + (HoldsATool(node(), 4) ? step : -step), 0.f, 1.f);
  node().image().color.a = shown_;
}

bool EmptyTrayFades::HoldsATool(Node& parent, int depth) {
  constexpr float kInTheTray = 80;  // screen pixels, well inside the tray
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.ChildAt(i);
    if (!child.IsActive()) continue;
    const Image* image = child.Get<Image>();
    if (image && image->IsEnabled() && image->ShownAlpha() > 0.1f &&
        glm::distance(ScreenPixelOf(child), ScreenPixelOf(node())) < kInTheTray) {
      return true;
    }
    // The first call passes 4, so the search ends four levels below the tray.
    if (depth > 1 && HoldsATool(child, depth - 1)) return true;
  }
  return false;
}

}  // namespace dentist
