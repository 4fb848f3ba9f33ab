#include "foot/shell/hint_controller.h"

namespace foot {

void HintController::HintEnable(const Hints& hints) {
  for (const Ref<Node>& hint : hints) HintEnable(hint);
}

void HintController::HintDisable(const Hints& hints) {
  for (const Ref<Node>& hint : hints) HintDisable(hint);
}

void HintController::SwitchImage(Node& hint, bool on) {
  if (Image* image = hint.Get<Image>()) return image->SetEnabled(on);
  // A hint that moves by itself draws on its child.
  for (int i = 0; i < hint.ChildCount(); ++i) SwitchImage(hint.ChildAt(i), on);
}

void HintController::SwitchShownImages(const Hints& hints, bool on) {
  for (const Ref<Node>& hint : hints) {
    if (hint->IsActive()) SwitchImage(*hint, on);
  }
}

void HintOfTarget::OnLateUpdate() {
  const Collider* trigger = target->Get<Collider>();
  const bool live = target->IsActive() && trigger && trigger->IsEnabled();
  if (live) seenLive_ = true;
  gone_ = gone_ || (seenLive_ && !live);
  if (gone_) node().SetActive(false);
}

}  // namespace foot
