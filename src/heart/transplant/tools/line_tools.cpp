/*
 * Draws the marker line and the cut by stroking a tool down the chest. BeginLine sets the tool on
 * its start and unlocks it; after that, each drag event that went down moves it one fixed step and
 * fills an image a little. When the deciding image is full, MoveBack locks the tool, celebrates
 * and retires it.
 */
#include "heart/transplant/tools/line_tools.h"

#include "heart/common/sounds.h"

namespace heart {

void LineTool::BeginLine(Node& start, Landing landing) {
  Settle(start, landing);
  Hint_Pointer->SetActive(false);
  hint->SetPosition(start.LocalToWorld(landing.position));
  hint->SetActive(true);
  moving_tool->tag = kMoveToolTag;
  Sounds().PlayCollisionSound();
}

bool LineTool::FingerWentDown() {
  // The position is stored even when the answer is no, so the next event is compared with this one
  // and not with an older place.
  const Vec2 before = std::exchange(LastPosition, PointerPosition());
  // A step taken while the tool still glides into place would be lost to the glide.
  return !IsLocked(*moving_tool) && !IsTweening(node(), TweenKind::Move) &&
         LastPosition.y < before.y;
}

void LineTool::StepDown(float distance) {
  node().At(node().LocalPosition() - Vec3{0, distance});
  hint->SetPosition(node().Position());
}

Routine LineTool::MoveBack(float delay, int successor) {
  moving_tool->tag = kUntagged;
  hint->SetActive(false);
  Pop();
  _manager->PlayFinishParticles(*target_, {0, -250});
  co_await Seconds(delay);
  Retire(successor);
}

void HS_Marker::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  LogDebug("Marker Collision!");
  BeginLine(other, kLanding);
}

void HS_Marker::Marker_Drag() {
  if (!FingerWentDown()) return;
  StepDown(5.5f);
  if (!Sounds()._cottonBudRubbingSound->IsPlaying()) Sounds().PlayCottonBudrubbingSound();
  // An empty line takes 91 steps of 0.011 to fill, and 91 steps of 5.5 make the 500.5 of
  // kLineLength.
  if (AddFill(*markerline_img, 0.011f)) StartRoutine(&HS_Marker::MarkerMoveBack);
}

void HS_Knife::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  LogDebug("Knife Collide");
  BeginLine(other, kLanding);
}

void HS_Knife::KnifeDrag() {
  // Taken before the early return, so that events which didn't go down count towards the pace too.
  const float gap = pace_.Tap();
  if (!FingerWentDown()) return;
  if (gap < 0.005f) {
    LogDebug("Slow Down");
    moving_tool->tag = kUntagged;
    Find<SP_Slowdown>()->ShowPopup();
    CallAfter(2, &HS_Knife::EnableKnife);
    return;
  }
  StepDown(3.5f);
  if (!Sounds()._skinremove->IsPlaying()) Sounds().PlaySkinRemoveSound();
  AddFill(*cut_image, 0.0055f);
  // The blood decides the end: from empty it is full after 164 steps, when the tool has gone down
  // 574 and the cut image stands at about 0.9.
  if (AddFill(*blood_image, 0.0061f)) StartRoutine(&HS_Knife::KnifeMoveBack);
}

}  // namespace heart
