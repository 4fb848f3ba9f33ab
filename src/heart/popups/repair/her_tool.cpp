/*
 * Gives the repair tools their common press, drag and release, and their targets a common way to
 * be used up. canMove lets input through, and isBegin makes a drag wait for a press. Place ends
 * the player's hold, and it lasts until canMove is set again.
 */
#include "heart/popups/repair/her_tool.h"

#include "heart/common/sounds.h"

namespace heart {

void RepairTool::OnStart() {
  if (canMove) ShowTheWay();
}

void RepairTool::NextPipe() {
  SetPulse(true);
  canMove = true;
}

void RepairTool::ShowTheWay() {
  const auto free = std::ranges::find_if(Drag_hintPointer, [](const Ref<Node>& target) {
    return target->Require<Collider>().IsEnabled();
  });
  // The index is the count of taken targets before the first free one: with the first two taken it
  // is 2.
  StartRoutine(&RepairTool::Drager_hint, static_cast<int>(free - Drag_hintPointer.begin()));
}

void RepairTool::ObjectPointerDown() {
  if (!canMove) return;
  isBegin = true;
  TakeUp();
  hintParent->SetActive(true);
  ScaleTo(node(), Uniform(1), Steadily(0.3f));
}

void RepairTool::ObjectDrag() {
  if (!canMove || !isBegin) return;
  // The finger may have stayed down while the tool went back to the tray.
  TakeUp();
  FollowPointer();
}

void RepairTool::ObjectPointerUp() {
  if (!canMove) return;
  hintParent->SetActive(false);
  SetPulse(true);
  GlideHome();
}

void RepairTool::TakeUp() {
  shell::DragTool::TakeUp();
  SetPulse(false);
  HideHand();
}

// A tool can brush its target while it is gliding home.
void RepairTool::Place() {
  TakeUp();
  canMove = false;
  SetTouching(false);
}

Routine RepairTool::PopE(float peak, float rest) {
  for (const float scale : {peak, rest}) {
    ScaleTo(node(), Uniform(scale), Steadily(0.15f));
    // Slightly shorter than the tween of 0.15 seconds, so the shrinking follows without a pause;
    // both rounds take 0.26 seconds.
    co_await Seconds(0.13f);
  }
}

void RepairTool::GlideHome() {
  shell::DragTool::GlideHome(Steadily(0.3f));
  ShowHeldLook(false);
}

void RepairTarget::Take() {
  hint->SetActive(false);
  SetTrigger(node(), false);
}

void RepairTarget::EnableParticle() {
  particle->SetActive(true);
  Sounds().particlesEffect();
  onTreated.Raise();
}

}  // namespace heart
