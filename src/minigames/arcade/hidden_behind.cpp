/*
 * Makes the node's canvas group clear while one of the panels is active; the node itself stays
 * active, so this check keeps running.
 */
#include "minigames/arcade/hidden_behind.h"

#include <algorithm>

namespace arcade {

void HiddenBehindPanels::OnLateUpdate() {
  const bool covered = std::ranges::any_of(
      panels, [](const Ref<Node>& panel) { return panel && panel->IsActive(); });
  node().Require<CanvasGroup>().alpha = covered ? 0.f : 1.f;
}

}  // namespace arcade
