/*
 * Keeps a single pointing routine going while the hand is wanted, and on any other frame ends it
 * and hides the hand.
 */
#include "dentist/common/guide_hand.h"

namespace dentist {
namespace {

Node* WaitingTarget(const std::string& tag) {
  return FindNodeWhere([&](Node& node) {
    const Collider* trigger = node.tag == tag ? node.Get<Collider>() : nullptr;
    return trigger && trigger->IsEnabled();
  });
}

}  // namespace

void GuideHand::OnUpdate() {
  if (!tool || !tool->IsActive() || PointerHeld() || !wanted()) {
    StopAllRoutines();
    hand->SetActive(false);
  } else if (!IsRoutineRunning(&GuideHand::Point)) {
    StartRoutine(&GuideHand::Point);
  }
}

Routine GuideHand::Point() {
  co_await Seconds(0.6f);
  while (tool) {
    // A glide lasts 1 second and one cut short may outlive the 0.6 second wait, so it is ended
    // before the hand is put back on the tool.
    StopTweens(*hand);
    hand->SetPosition(tool->Position());
    hand->SetActive(true);
    co_await Seconds(0.8f);
    if (const Node* target = WaitingTarget(targetTag)) {
      MoveTo(*hand, target->Position(), {.time = 1, .ease = Ease::InOutSine});
      co_await Seconds(1.5f);
    }
  }
}

}  // namespace dentist
