/*
 * Takes the damaged valve through numbing, clipping, cutting and lifting out. A hit on the valve
 * starts the work of the spray, clips and scissors, while the tweezers react to a grip and then to
 * the side tray. Clips and scissors must land twice, so they keep a flag between hits and arm
 * themselves again after the first. The last action of a tool enables the next step.
 */
#include "heart/popups/valve/removal_tools.h"

#include "heart/common/sounds.h"

namespace heart {

void VALVE_Spray::OnTriggerBegin(Node& other) {
  if (other.name != kValve) return;
  SettleOn(other, {{234, 83}, 33});
  StartRoutine(&VALVE_Spray::Puff);
}

// The first puff sounds on the press and the later two on the release. The valve changes at the
// second release, 0.5 + 0.4 + 0.2 = 1.1 s after landing.
Routine VALVE_Spray::Puff() {
  co_await Seconds(0.5f);
  for (int puff = 0; puff < 3; ++puff) {
    moving_tool->image().picture = movingSpraySprite_2;
    moving_tool->ChildAt(0).Require<Particles>().Play();
    if (puff == 0) Sounds().PlaySpray();
    co_await Seconds(0.2f);
    moving_tool->image().picture = movingSpraySprite_1;
    if (puff > 0) Sounds().PlaySpray();
    if (puff == 1) onWorked.Raise();
    co_await Seconds(0.2f);
  }
  co_await ComeHome(1);
  _manager->EnableTool(VALVE_Tools::kClip);
}

void VALVE_Clip::OnTriggerBegin(Node& other) {
  if (other.name != kValve) return;
  // The exchange returns the old flag, so the first hit shows clip 0 and the second clip 1.
  const bool second = std::exchange(isFirstTime, true);
  Node& clip = *attachedClips.at(second ? 1 : 0);
  // With image and trigger off, the same contact cannot place the second clip at once; the first
  // hit brings both back after 0.5 s.
  SetInHand(false);
  clip.image().SetEnabled(true);
  _manager->DisbaleHint(0);
  _manager->CheerAt(clip);
  Sounds().PlayCollisionSound();
  if (!second) return CallAfter(0.5f, &VALVE_Clip::SetInHand, true);
  node().tag = kUntagged;
  _manager->EnableTool(VALVE_Tools::kScissors);
}

void VALVE_Clip::SetInHand(bool inHand) {
  node().image().SetEnabled(inHand);
  SetTrigger(node(), inHand);
}

void VALVE_Scissor::OnTriggerBegin(Node& other) {
  if (other.name != kValve) return;
  const bool second = std::exchange(isFirstTime, true);
  SettleOn(other, second ? Landing{{-147, -32}, 229} : Landing{{185, 69}, 66});
  StartRoutine(&VALVE_Scissor::Cut, second ? 1 : 0);
  Sounds().PlayCollisionSound();
}

Routine VALVE_Scissor::Cut(int cut) {
  co_await Seconds(0.5f);
  SetSnipping(true);
  // Four snips at 0, 0.3, 0.6 and 0.9 s; the blades stop at 1 s.
  for (const float pause : {0.3f, 0.3f, 0.3f, 0.1f}) {
    Sounds().PlayScissorCuttingSound();
    co_await Seconds(pause);
  }
  SetSnipping(false);
  onCut[cut].Raise();
  co_await ComeHome(0.5f);
  if (cut == 1) {
    _manager->EnableTool(VALVE_Tools::kTweezer);
    co_return;
  }
  // After the first cut the scissors need their tag, trigger and pulse back for the other side.
  node().tag = kArmedTag;
  SetTrigger(node(), true);
  OnArrived();
}

void VALVE_Scissor::SetSnipping(bool snipping) {
  for (const int blade : {0, 1}) {
    moving_tool->ChildAt(blade).Require<RotationTweener>().SetEnabled(snipping);
  }
}

// A refused drag leaves `held_` false, so Drag ignores the finger too. A drag during which the
// valve is picked up keeps going, because `held_` is already true.
void VALVE_Tweezer::BeginDrag() {
  if (IsCarrying() || IsLocked(node())) return;
  held_ = true;
  ValveTool::BeginDrag();
}

void VALVE_Tweezer::Drag() {
  if (held_) ValveTool::Drag();
}

void VALVE_Tweezer::EndDrag() {
  held_ = false;
  IsCarrying() ? GoToSideTray() : ValveTool::EndDrag();
}

void VALVE_Tweezer::OnTriggerBegin(Node& other) {
  if (other.name == "tweezerCollider") PickUp(other);
  if (other.name == "sideTray") StartRoutine(&VALVE_Tweezer::LayDown);
}

// The new tag is what IsCarrying reads. The grip's trigger goes off so that it cannot fire twice,
// and its parent's image is hidden because the tweezers' picture now shows the valve.
void VALVE_Tweezer::PickUp(Node& grip) {
  node().tag = kCarryingTag;
  SetTrigger(grip, false);
  node().image().picture = tweezerSprite;
  grip.Parent()->image().SetEnabled(false);
  sideTray->Require<PositionTweener>().SetEnabled(true);
  emptyValve->image().SetEnabled(true);
  _manager->DisbaleHint(0);
  Sounds().PlayTweezerPick();
  onWorked.Raise();
  // Caught on its glide home, it could never be picked up again.
  if (!held_) GoToSideTray();
}

Routine VALVE_Tweezer::LayDown() {
  sideTray->ChildAt(0).image().SetEnabled(false);
  SettleOn(*sideTray, {{-56, 92}, 234});
  Sounds().PlayMetalSound();
  _manager->CheerAt(*sideTray);
  co_await Seconds(0.8f);
  sideTray->Require<PositionTweener>().PlayReverse();
  _manager->EnableTool(VALVE_Tools::kNewValve);
}

}  // namespace heart
