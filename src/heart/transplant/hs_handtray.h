#pragma once

#include "heart/transplant/heart_animation.h"

namespace heart {

// The dish that the nurse holds out for the rib cage and the heart. Its trigger is the drop place.
class HS_Handtray : public Component {
 public:
  static constexpr const char* kName = "Handtray";

  Routine BringTray(float delay);
  Routine TrayBack(float delay);
  void ChangeHeart() { heart->ChangeToFreshHeart(); }
  // Offers the rib cage, to be put back.
  void BringTrayWithSkeleton();
  // Empty, it lies under what is carried to it; its load must lie over the chest.
  void ComeToFront() { node().SetParent(*front); }

  Ref<Tweener> tween;
  Ref<Node> front;
  Ref<Node> dish;  // its middle, for the hand to point at
  Ref<Heart_Animation> heart;
  Ref<Node> skeleton;
  Ref<Collider> SkeletonBackCollider;
};

}  // namespace heart
