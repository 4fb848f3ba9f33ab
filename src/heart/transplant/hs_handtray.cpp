/*
 * Moves the dish in and out by playing one tweener forwards or in reverse, and sets it up to offer
 * the rib cage.
 */
#include "heart/transplant/hs_handtray.h"

#include "heart/common/sounds.h"
#include "heart/transplant/hs_tools.h"

namespace heart {

Routine HS_Handtray::BringTray(float delay) {
  co_await Seconds(delay);
  tween->PlayForward();
  Sounds().PlayJhilriSound();
}

Routine HS_Handtray::TrayBack(float delay) {
  co_await Seconds(delay);
  tween->PlayReverse();
  Sounds().PlayJhilriSound();
  node().Require<Collider>().SetEnabled(true);
}

void HS_Handtray::BringTrayWithSkeleton() {
  // The dish's own trigger is a drop place and could catch the skeleton it is offering; TrayBack
  // enables it again.
  node().Require<Collider>().SetEnabled(false);
  ComeToFront();
  skeleton->SetActive(true);
  skeleton->Require<Collider>().SetEnabled(true);
  skeleton->tag = kMoveToolTag;
  SkeletonBackCollider->SetEnabled(true);
  StartRoutine(&HS_Handtray::BringTray, 1.f);
  Find<HS_Tools>()->ShowTheWay(*dish, SkeletonBackCollider->node(), 1.6f);
}

}  // namespace heart
