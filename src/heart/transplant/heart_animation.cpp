/*
 * Animates the heart by swapping two pictures on a repeating call, and turns it into something to
 * drag once it is fresh. ChangeToFreshHeart stops the beat, enables the pointer and the slot's
 * collider, and lays the heart on the tray. Touching the slot then reparents it, sends the tray
 * back and lets the machine's pipes be tapped off.
 */
#include "heart/transplant/heart_animation.h"

#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/hs_heart_machine.h"
#include "heart/transplant/hs_tools.h"

namespace heart {

void Heart_Animation::OnStart() {
  // Kept from the start, because the heart may hang under another parent by the time it needs the
  // way back.
  heartParent = node().Parent();
  CallEvery(0.5f, 1.5f, &Heart_Animation::badheartbeat);
}

Routine Heart_Animation::Beat(Picture first, Picture second) {
  Show(first);
  co_await Seconds(0.35f);
  Show(second);
}

void Heart_Animation::Show(const Picture& frame) {
  if (frame) node().image().picture = frame;
}

void Heart_Animation::StopHeartBeat() {
  // Cancelling the calls prevents new beats, but one already under way could still show its second
  // picture over the fresh heart, so the routines are stopped too.
  CancelAllCalls();
  StopAllRoutines();
}

void Heart_Animation::ChangeToFreshHeart() {
  StopHeartBeat();
  Show(freshheart_Sprite1);
  node().tag = kMoveToolTag;
  // Until now its drags belonged to the tongs that held it.
  node().Pointer().SetEnabled(true);
  heartParent->Require<Collider>().SetEnabled(true);
  node().SetLocalScale(Uniform(1));
  LieOnTray();
  Find<HS_Tools>()->ShowTheWay(node(), *heartParent);
}

void Heart_Animation::ReplaceFreshHeart() {
  StopHeartBeat();
  Show(freshheart_Sprite1);
  StartHeartBeat();
}

void Heart_Animation::BeginDrag() {
  if (IsFrozen()) return;
  Find<HS_Tools>()->NotePickUp();
  TakeUp();
  RotateTo(node(), {0, 0, 0}, {.time = 0.25f, .local = true});
}

void Heart_Animation::Drag() {
  if (!IsFrozen()) FollowPointer();
}

// A heart let go anywhere but in the slot returns to its place on the tray, turned on its side
// again.
void Heart_Animation::EndDrag() {
  if (!IsFrozen()) LieOnTray();
}

void Heart_Animation::LieOnTray() {
  MoveTo(node(), slotPosition, {.time = 0.25f, .local = true});
  RotateTo(node(), {0, 0, -270}, {.time = 0.25f, .local = true});
}

void Heart_Animation::OnTriggerBegin(Node& other) {
  if (other.name != kSlot) return;
  LogDebug("Fresh Heart Collision");
  node().tag = kUntagged;
  node().SetParent(other);
  node().SetSiblingIndex(0);
  other.Require<Collider>().SetEnabled(false);
  const TweenOptions settle{.time = 0.5f, .local = true};
  MoveTo(node(), {0, 0}, settle);
  ScaleTo(node(), Uniform(1), settle);
  // A quick drop can come before the quarter-second turn from BeginDrag has finished, so the
  // rotation is brought to zero here as well.
  RotateTo(node(), {0, 0, 0}, settle);
  Find<HS_Handtray>()->StartRoutine(&HS_Handtray::TrayBack, 0.5f);
  Find<HS_Tools>()->PlayFinishParticles(other, {-20, 60});
  Find<HS_HeartMachine>()->ChangePipeTags();
}

}  // namespace heart
