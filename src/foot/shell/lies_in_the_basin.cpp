/*
 * Watches its tool in each late update and lays it down or sets it upright only when its state
 * changes, so a settled tool is not tweened again.
 */
#include "foot/shell/lies_in_the_basin.h"

namespace foot {

bool LiesInTheBasin::AtRest() const {
  const Node& carried = tool->node();
  if (tool->IsHeld() || carried.Parent() != tool->slot.get()) return false;
  const Vec3 off = carried.LocalPosition() - tool->slotPosition;
  // Sideways and vertical distance are added: 1 and 0.5 off is at rest, 1.5 and 1 is not. Depth is
  // ignored.
  return std::abs(off.x) + std::abs(off.y) < 2;
}

void LiesInTheBasin::OnLateUpdate() {
  // Taken before any resize here, so `resting` does not grow from one rest to the next.
  if (!handScale_) handScale_ = node().LocalScale();
  const bool atRest = AtRest();
  if (atRest && (!lying_ || fresh_)) {
    // Seen first already lying; otherwise it lays itself down as it comes home.
    const Vec3 resting = *handScale_ * size;
    if (fresh_) {
      if (turn != 0) node().SetLocalRotation({0, 0, turn});
      if (size != 1) node().SetLocalScale(resting);
    } else {
      const TweenOptions settle{.time = 0.15f, .ease = Ease::OutCubic, .local = true};
      if (turn != 0) RotateTo(node(), {0, 0, turn}, settle);
      if (size != 1) ScaleTo(node(), resting, settle);
    }
    lying_ = true;
  } else if (!atRest && lying_) {
    if (turn != 0) {
      // A settling tween still running could turn the tool again after the reset.
      StopTweens(node(), TweenKind::Rotate);
      node().SetLocalRotation({0, 0, 0});
    }
    if (size != 1) {
      StopTweens(node(), TweenKind::Scale);
      node().SetLocalScale(*handScale_);
    }
    lying_ = false;
  }
  fresh_ = false;
}

}  // namespace foot
