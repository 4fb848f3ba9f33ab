#pragma once

#include "engine/engine.h"

namespace foot {

// The index of the level page in view and the state of the two arrows. It settles on the last
// level reached, unless the player has used an arrow first. It moves nothing itself.
class PanelNavigation final : public Component {
 public:
  int selectedIndex = 0;
  int pageCount = 12;  // the number of level pages
  Ref<Button> rightArrow, leftArrow;
  bool rehneDo = false;  // the player has used an arrow

  void Right();
  void Left();
  void ArrowsUpdate();

 private:
  void OnStart() override;
  Routine MoveTo(int to);
};

// Slides the strip of pages so that the page of `navigation` is in view, never past either end.
class PageStrip final : public Component {
 public:
  Ref<PanelNavigation> navigation;
  float pageWidth = 1080;

  int PageInView() const;

 private:
  void OnLateUpdate() override;
};

}  // namespace foot
