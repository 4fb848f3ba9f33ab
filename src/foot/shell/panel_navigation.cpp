/*
 * Keeps the selected page's index and its arrows in step, and slides the page strip after it.
 * PageStrip only reads the index, so a change made by the routine or by an arrow moves the strip
 * the same way.
 */
#include "foot/shell/panel_navigation.h"

#include "foot/shell/keys.h"

namespace foot {

void PanelNavigation::OnStart() {
  ArrowsUpdate();
  int reached = 0;
  // Counts marks rather than finding the highest: with levels 2 and 3 marked it gives 2, the page
  // of level 3, as pages count from 0.
  for (int level = 2; level <= pageCount; ++level) reached += IsMarked(level) ? 1 : 0;
  StartRoutine(&PanelNavigation::MoveTo, reached);
}

Routine PanelNavigation::MoveTo(int to) {
  co_await Seconds(0.6f);
  if (rehneDo) co_return;
  selectedIndex = to;
  co_await Seconds(0.1f);
  ArrowsUpdate();
}

void PanelNavigation::ArrowsUpdate() {
  if (selectedIndex == pageCount - 1) {
    rightArrow->interactable = false;
    leftArrow->interactable = true;
    return;
  }
  leftArrow->interactable = selectedIndex != 0;
  rightArrow->interactable = true;
}

void PanelNavigation::Right() {
  rehneDo = true;
  if (selectedIndex < pageCount - 1) ++selectedIndex;
  ArrowsUpdate();
}

void PanelNavigation::Left() {
  rehneDo = true;
  if (selectedIndex > 0) --selectedIndex;
  ArrowsUpdate();
}

int PageStrip::PageInView() const {
  // Needs a pageCount of at least 1, since clamp's bounds must not cross.
  return std::clamp(navigation->selectedIndex, 0, navigation->pageCount - 1);
}

void PageStrip::OnLateUpdate() {
  const float goal = -pageWidth * static_cast<float>(PageInView());
  Vec3 place = node().LocalPosition();
  const float step = goal - place.x;
  // About a quarter of a second to settle, whatever the frame rate.
  place.x = std::abs(step) < 1 ? goal : place.x + step * 0.2f;
  node().SetLocalPosition(place);
}

}  // namespace foot
