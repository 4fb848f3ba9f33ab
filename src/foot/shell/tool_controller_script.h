#pragma once

#include "engine/engine.h"

namespace foot {

// Slides the tool tray out and in, and hands over from one tool to the next while it is out.
class ToolControllerScript final : public Component {
 public:
  // Forward brings the tray in, reverse takes it out.
  Ref<Tweener> tray;

  void TrayAnimation() { tray->PlayForward(); }
  void TrayReverseAnimation() { tray->PlayReverse(); }
  void ToolChange(Ref<Node> previous, Ref<Node> next);
  // The same, but the tray stays out.
  void ToolChangeWithTrayStop(Ref<Node> previous, Ref<Node> next);

 private:
  void OnStart() override { TrayAnimation(); }
  Routine HandOver(Ref<Node> previous, Ref<Node> next, bool trayComesBack);
};

}  // namespace foot
