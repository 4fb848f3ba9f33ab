/*
 * Takes the pointer from a node's canvas group and gives it back later. Hold starts a delayed call
 * that either gives it back or leaves that to OnUpdate, which waits for quiet; End settles it at
 * once.
 */
#include "kit/press_hold.h"

namespace kit {
namespace {

template <class T>
T& Ensure(Node& node) {
  auto* found = node.Get<T>();
  return found ? *found : node.Add<T>();
}

}  // namespace

void PressHold::Hold(Node& node, float seconds, float quiet) {
  PressHold& hold = Ensure<PressHold>(node);
  const int mine = ++hold.holds_;
  hold.waitingForQuiet_ = false;
  CanvasGroup& group = Ensure<CanvasGroup>(node);
  group.takesPointer = false;
  hold.CallAfter(seconds, [&hold, mine, quiet, held = Ref<CanvasGroup>(group)] {
    // Outdated by a later Hold or End: held for a second at 0 and again at 0.5, the first call
    // finds 2 against its 1, and the hold lasts until 1.5.
    if (!held || hold.holds_ != mine) return;
    if (quiet > 0) {
      hold.waitingForQuiet_ = true;
      hold.quiet_ = quiet;
    } else {
      held->takesPointer = true;
    }
  });
}

void PressHold::End(Node& node, bool takesPresses) {
  if (auto* hold = node.Get<PressHold>()) ++hold->holds_, hold->waitingForQuiet_ = false;
  Ensure<CanvasGroup>(node).takesPointer = takesPresses;
}

void PressHold::OnUpdate() {
  // Counted outside a wait too, so quiet that began during the hold shortens the wait.
  sinceTouched_ = PointerPressed() || PointerHeld() ? 0 : sinceTouched_ + DeltaTime();
  if (!waitingForQuiet_ || sinceTouched_ < quiet_) return;
  waitingForQuiet_ = false;
  if (auto* group = node().Get<CanvasGroup>()) group->takesPointer = true;
}

}  // namespace kit
