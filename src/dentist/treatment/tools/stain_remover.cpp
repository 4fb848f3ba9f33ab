/*
 * Wears brown stains away while the polisher touches them, and ends the polisher's turn after
 * eight. Each stain runs its own fade and reports to the tool through CountStain when it is done.
 * The eighth report lets go of the tool; SetCorrectSprite, which runs 0.1 seconds after a release,
 * sees the full count and calls MoveBack, whose routine passes the turn.
 */
#include "dentist/treatment/tools/stain_remover.h"

namespace dentist {

namespace {

constexpr int kStains = 8;
constexpr int kFadeSteps = 30;
constexpr std::string_view kPolisherName = "BrownDirtRemoverTool";

}  // namespace

void BrownDirtRemoverTool::OnPickedUp() {
  Sounds().PlayTeethCleaningSound();
  StartRoutine(&BrownDirtRemoverTool::ToolAnimationE);
}

void BrownDirtRemoverTool::OnReleased() {
  StopPolishing();
  CallAfter(0.1f, &BrownDirtRemoverTool::SetCorrectSprite);
}

void BrownDirtRemoverTool::SetCorrectSprite() {
  if (!isBegin) ShowInHand(false);
  if (proccessedDirtCount >= kStains) MoveBack();
}

void BrownDirtRemoverTool::OnHit(Node& other) {
  if (other.tag == "BrownDirtCollider") MarkSelected();
}

void BrownDirtRemoverTool::CountStain() {
  if (++proccessedDirtCount >= kStains) ObjectPointerUp();
}

void BrownDirtRemoverTool::MoveBack() {
  // canMove doubles as a latch: the first call clears it, so while it stays false another call
  // cannot start MoveBackE again and pass the turn twice.
  if (!std::exchange(canMove, false)) return;
  StopPolishing();
  if (isBegin) ReturnToTray();
  StartRoutine(&BrownDirtRemoverTool::MoveBackE);
}

void BrownDirtRemoverTool::StopPolishing() {
  StopRoutine(&BrownDirtRemoverTool::ToolAnimationE);
  Sounds().StopTeethCleaningSound();
}

Routine BrownDirtRemoverTool::ToolAnimationE() {
  // Has no end of its own; it swaps the two sprites until StopPolishing stops it.
  for (bool second = false;; second = !second) {
    Show(second ? spriteOfMovableTool2 : spriteOfMovableTool);
    co_await Seconds(0.1f);
  }
}

Routine BrownDirtRemoverTool::MoveBackE() {
  co_await ShowFinishParticle(2);
  LogDebug("doneTool");
  Sounds().PlayDoneEffectSound();
  PassTurn();
}

void BrownDirtCollider::OnTriggerBegin(Node& other) {
  if (other.name != kPolisherName) return;
  isCollided = true;
  // A touch that comes back between two steps joins the fade that is still running.
  if (!IsRoutineRunning(&BrownDirtCollider::DirtRemoveE)) {
    StartRoutine(&BrownDirtCollider::DirtRemoveE);
  }
}

void BrownDirtCollider::OnTriggerEnd(Node& other) {
  if (other.name == kPolisherName) isCollided = false;
}

Routine BrownDirtCollider::DirtRemoveE() {
  // The count outlives the routine, so a fade broken off after step 12 goes on with step 13 at the
  // next touch.
  while (count < kFadeSteps) {
    if (!isCollided) co_return;
    ++count;
    node().image().color.a -= 0.02f;
    onRubbed.Raise();
    co_await Seconds(0.1f);
  }
  // With the count at 30, a new touch would skip the loop and report this stain twice, so the
  // collider goes off.
  node().Require<Collider>().SetEnabled(false);
  hint->SetActive(false);
  // Thirty steps take off only 0.6 of the alpha, so the rest is cleared here.
  node().image().color.a = 0;
  onGone.Raise();
  _brownDirtRemoverTool->CountStain();
}

}  // namespace dentist
