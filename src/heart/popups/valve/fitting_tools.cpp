/*
 * Carries the operation from the empty seat to its close. Landing the new valve asks for the
 * needle, the fifth stitch asks for the dropper, and the squeezed drop ends the scene. Trigger
 * handlers settle a tool and start its routine, and the routine's waits keep the next request
 * behind the current animation.
 */
#include "heart/popups/valve/fitting_tools.h"

#include "heart/common/sounds.h"

namespace heart {

// The hit comes from the trigger named kValve, but the tool settles on `emptyValve`, which is a
// separate reference.
void VALVE_Patti::OnTriggerBegin(Node& other) {
  if (other.name != kValve) return;
  moving_tool->Require<Collider>().SetEnabled(false);
  SettleOn(*emptyValve, {{3.1f, 1.6f}, 357});
  _manager->CheerAt(*emptyValve);
  _manager->EnableTool(VALVE_Tools::kNeedle);
  for (const Ref<Node>& clip : attachedClips) clip->image().SetEnabled(false);
  Sounds().PlayCollisionSound();
}

void VALVE_Stitch::OnPickedUp() {
  node().image().SetEnabled(true);
  SetShown(stitchHints, true);
  _manager->HideHand();
}

void VALVE_Stitch::OnTriggerBegin(Node& other) {
  if (!other.name.starts_with("stitch")) return;
  UseUp(other, 0);
  other.BringToFront();
  LandOn(other);
  MoveTo(node(), kLanding, Steadily(0.2f));
  StartRoutine(&VALVE_Stitch::Sew, Ref(other));
  Sounds().PlayStitchesSound();
}

// The first wait matches the 0.2 s glide begun in OnTriggerBegin, so the needle wiggles only once
// it is in place. The stitch itself shows after the wiggle, 0.5 s after the hit.
Routine VALVE_Stitch::Sew(Ref<Node> point) {
  auto& wiggle = node().Require<RotationTweener>();
  co_await Seconds(0.2f);
  ++sewCount;
  wiggle.SetEnabled(true);
  co_await Seconds(0.3f);
  wiggle.SetEnabled(false);
  wiggle.Rewind();
  point->image().SetEnabled(true);
  _manager->CheerAt(*point);
  co_await Seconds(0.2f);
  // Stitches one to four arm the needle again and stop here; the fifth falls through to the
  // return.
  if (sewCount < kStitches) {
    node().tag = kArmedTag;
    SetTrigger(node(), true);
    co_return;
  }
  co_await Seconds(0.5f);
  Sounds().particlesEffect();
  ReturnToTray(0.25f);
  // Just longer than the 0.25 s flight, so the dropper is asked for after the needle is back.
  co_await Seconds(0.26f);
  _manager->EnableTool(VALVE_Tools::kDropper);
}

void VALVE_Dropper::OnArrived() {
  ValveTool::OnArrived();
  bottom_tray->image().CrossFadeAlpha(1, 0.3f);
}

void VALVE_Dropper::OnPickedUp() {
  ValveTool::OnPickedUp();
  node().image().SetEnabled(true);
  bottom_tray->image().picture = dropperTrayImg_Sprite1;
  bottom_tray->Require<ScaleTweener>().SetEnabled(false);
  bottom_tray->SetLocalScale(Uniform(1));
}

void VALVE_Dropper::EndDrag() {
  if (IsLocked(node())) return;
  MoveTo(node(), returnPosition, Steadily(0.25f));
  bottom_tray->Require<ScaleTweener>().SetEnabled(true);
  ChangeImagesAfter(swapDelay_);
  OnDropped();
}

void VALVE_Dropper::OnTriggerBegin(Node& other) {
  if (other.name != kValve) return;
  isReady = true;
  SettleOn(other, kLanding);
}

void VALVE_Dropper::PointerDown(Ref<Node> spout) {
  // The readiness test comes first, so a press before landing does not use up the single squeeze
  // that `isPressed` allows.
  if (!isReady || std::exchange(isPressed, true)) return;
  onSqueezed.Raise();
  StartRoutine(&VALVE_Dropper::Drip, Ref(spout->ChildAt(0)));
}

Routine VALVE_Dropper::Drip(Ref<Node> drop) {
  drop->image().SetEnabled(true);
  drop->Require<PositionTweener>().SetEnabled(true);
  co_await Seconds(0.8f);
  drop->image().SetEnabled(false);
  RotateTo(node(), {}, Steadily(0.2f));
  Sounds().particlesEffect();
  _manager->CheerAt(*node().Parent());
  onWorked.Raise();
  co_await Seconds(0.5f);
  ReturnToTray(0.25f);
  co_await Seconds(0.26f);
  _manager->ChangeScene();
}

}  // namespace heart
