#include "heart/transplant/tools/hs_skeleton.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "heart/transplant/heart_animation.h"
#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

void HS_Skeleton::BeginDrag() {
  if (IsFrozen()) return;
  // Caught on its way back, it still belongs where it was going.
  if (!IsTweening(node(), TweenKind::Move)) {
    returnPosition = node().LocalPosition();
    returnRotation = node().LocalRotation();
  }
  TakeUp();
  node().BringToFront();
  RotateTo(node(), {0, 0, 0}, {.time = 0.25f, .local = true});
  Find<HS_Tools>()->NotePickUp();
  canMove = true;
}

void HS_Skeleton::Drag() {
  if (canMove) FollowPointer();
}

void HS_Skeleton::EndDrag() {
  if (!std::exchange(canMove, false)) return;
  RotateTo(node(), returnRotation, {.time = 0.25f, .local = true});
  MoveTo(node(), returnPosition, {.time = 0.25f, .local = true});
}

void HS_Skeleton::OnTriggerBegin(Node& other) {
  if (other.name == HS_Handtray::kName) {
    LogDebug("Skeleton Hand Tray Collision");
    LandOn(other, kOnTray, kScaleOnTray, kDegreesOnTray);
    HS_Handtray& tray = other.Require<HS_Handtray>();
    tray.ComeToFront();
    tray.StartRoutine(&HS_Handtray::TrayBack, 0.7f);
    CallAfter(5, &HS_Skeleton::HideSkeletonOnTray);
    plier_colliders->SetActive(false);
    if (cloth) StartRoutine(&HS_Skeleton::CoverUp);
    if (Constans::GP_NO == 4) {
      CallAfter(2, &HS_Skeleton::Level2_end);
      // Reached at last, the heart settles down to wait for the next operation.
      Heart_Animation& heart = *Find<Heart_Animation>();
      heart.StopHeartBeat();
      if (restingHeart) heart.node().image().picture = restingHeart;
    }
    NextTool(5);
  } else if (other.name == kPlace) {
    LogDebug("Skeleton Back Collision");
    SetTrigger(other, false);
    LandOn(other, {-3, -5}, 1, 0);
    Find<HS_Handtray>()->StartRoutine(&HS_Handtray::TrayBack, 0.5f);
    NextTool(10);
  }
}

void HS_Skeleton::LandOn(Node& target, Vec2 place, float scale, float degrees) {
  canMove = false;
  node().tag = kUntagged;
  SwitchTrigger(false);
  shell::DragTool::LandOn(target);
  const TweenOptions settle{.time = 0.6f, .local = true};
  ScaleTo(node(), Uniform(scale), settle);
  MoveTo(node(), place, settle);
  RotateTo(node(), {0, 0, degrees}, settle);
  Sounds().PlayMetalSound();
  Find<HS_Tools>()->PlayFinishParticles(target, place);
}

Routine HS_Skeleton::CoverUp() {
  co_await Seconds(0.4f);
  cloth->BringToFront();
  cloth->SetActive(true);
  cloth->Require<ScaleTweener>().SetEnabled(true);
  if (!chestCover) co_return;
  // As the tray leaves, the same cloth is lifted off it and spread over the open chest: one drape,
  // carried there, rather than one that vanishes with the tray and another that pops up. It goes
  // on above the tray, which stays at the front until it has gone.
  co_await Seconds(0.3f);
  // Uncovered as the cloth lifts, the ribs are not seen again: they fade on the leaving tray.
  node().image().CrossFadeAlpha(0, 0.2f);
  cloth->Require<ScaleTweener>().SetEnabled(false);
  Node& above = *cloth->Parent()->Parent();
  cloth->SetParent(above);
  const auto sizeOf = [](const Node& node) {
    return glm::length(glm::vec3(node.WorldMatrix()[0]));
  };
  const Node& chest = *chestCover->Parent();
  const TweenOptions spread{.time = 0.6f, .ease = Ease::InOutSine, .local = true};
  MoveTo(*cloth, above.WorldToLocal(chestCover->Position()), spread);
  ScaleTo(*cloth, chestCover->Require<ScaleTweener>().to * (sizeOf(chest) / sizeOf(above)), spread);
}

void HS_Skeleton::Level2_end() { Find<HS_Tools>()->ShowWellDonePopup(); }

void HS_Skeleton::NextTool(int index) {
  if (Constans::GP_NO != 4) Find<HS_Tools>()->CallAfter(0.8f, &HS_Tools::EnableTool, index);
}

}  // namespace heart
