#include "foot/shell/hint_controller.h"

namespace foot {

void HintController::HintEnable(const Hints& hints) {
  for (const Ref<Node>& hint : hints) HintEnable(hint);
}

void HintController::HintDisable(const Hints& hints) {
  for (const Ref<Node>& hint : hints) HintDisable(hint);
}

void HintController::SwitchShownImages(const Hints& hints, bool on) {
  for (const Ref<Node>& hint : hints) {
    if (hint->IsActive()) hint->image().SetEnabled(on);
  }
}

}  // namespace foot
