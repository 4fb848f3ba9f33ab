#pragma once

#include "engine/engine.h"

namespace foot {

// Slides the tool tray out and in, and hands over from one tool to the next while it is out.
class ToolControllerScript final : public Component {
 public:
  // Forward brings the tray in, reverse takes it out.
  Ref<Tweener> tray;

  // The tray comes in quickly and settles; it goes out at once, so that a used tool does not
  // linger before it sinks. Each way starts from rest, where the two eases agree.
  void TrayAnimation() {
    tray->options.ease = Ease::OutCubic;
    tray->PlayForward();
  }
  void TrayReverseAnimation() {
    tray->options.ease = Ease::InCubic;
    tray->PlayReverse();
  }
  void ToolChange(Ref<Node> previous, Ref<Node> next);
  // The same, but the tray stays out.
  void ToolChangeWithTrayStop(Ref<Node> previous, Ref<Node> next);
  // Takes the tray out after a while, with the used tool in it, ahead of a hand-over that comes
  // later: so that a tool whose work is done does not stand in the basin as if offered again.
  void PutAway(float after);

 private:
  void OnStart() override { TrayAnimation(); }
  Routine HandOver(Ref<Node> previous, Ref<Node> next, bool trayComesBack);
  Routine TrayOutAfter(float seconds);
};

}  // namespace foot
