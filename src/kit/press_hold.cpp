#include "kit/press_hold.h"

namespace kit {
namespace {

template <class T>
T& Ensure(Node& node) {
  auto* found = node.Get<T>();
  return found ? *found : node.Add<T>();
}

}  // namespace

void PressHold::Hold(Node& node, float seconds) {
  PressHold& hold = Ensure<PressHold>(node);
  const int mine = ++hold.holds_;
  CanvasGroup& group = Ensure<CanvasGroup>(node);
  group.takesPointer = false;
  hold.CallAfter(seconds, [&hold, mine, held = Ref<CanvasGroup>(group)] {
    if (held && hold.holds_ == mine) held->takesPointer = true;
  });
}

void PressHold::End(Node& node, bool takesPresses) {
  if (auto* hold = node.Get<PressHold>()) ++hold->holds_;
  Ensure<CanvasGroup>(node).takesPointer = takesPresses;
}

}  // namespace kit
