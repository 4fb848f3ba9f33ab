#include "foot/shell/lies_in_the_basin.h"

namespace foot {

bool LiesInTheBasin::AtRest() const {
  const Node& carried = tool->node();
  if (tool->IsHeld() || carried.Parent() != tool->slot.get()) return false;
  const Vec3 off = carried.LocalPosition() - tool->slotPosition;
  return std::abs(off.x) + std::abs(off.y) < 2;
}

void LiesInTheBasin::OnLateUpdate() {
  const bool atRest = AtRest();
  if (atRest && (!lying_ || fresh_)) {
    // Seen first already lying; otherwise it lays itself down as it comes home.
    if (fresh_) {
      node().SetLocalRotation({0, 0, turn});
    } else {
      RotateTo(node(), {0, 0, turn}, {.time = 0.15f, .ease = Ease::OutCubic, .local = true});
    }
    lying_ = true;
  } else if (!atRest && lying_) {
    StopTweens(node(), TweenKind::Rotate);
    node().SetLocalRotation({0, 0, 0});
    lying_ = false;
  }
  fresh_ = false;
}

}  // namespace foot
