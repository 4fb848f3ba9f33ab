/*
 * Loops a hand from one node to another once the pointer has been idle for longer than patience.
 */
#include "eye/common/idle_hint.h"

namespace eye {

void IdleHint::OnUpdate() {
  constexpr float kStrokeSeconds = 1.6f;
  idle_ = PointerHeld() || PointerReleased() ? 0 : idle_ + DeltaTime();
  const Move move = idle_ > patience ? nextMove() : Move{};
  hand->SetActive(move.from != nullptr);
  if (!move.from) return;
  // With patience 3, an idle time of 5 gives 2 / 1.6 = 1.25, a quarter into the second stroke
  // before easing.
  const float along = Eased(Ease::InOutQuart, glm::fract((idle_ - patience) / kStrokeSeconds));
  const Node& end = move.to ? *move.to : *move.from;
  hand->SetPosition(Lerp(move.from->Position().xy(), end.Position().xy(), along));
}

}  // namespace eye
