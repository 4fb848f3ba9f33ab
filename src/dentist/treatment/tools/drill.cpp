/*
 * Runs the drill from the choice of its make to its return. OnCreate draws the make, which settles
 * the pictures, the grip and the cord's end. A hit on a hole fixes the drill to that hole and
 * starts Drill, which shakes it, opens the matching inner view and sends it home.
 */
#include "dentist/treatment/tools/drill.h"

namespace dentist {

void TeethHoleRemoveTool::OnCreate() {
  TreatmentTool::OnCreate();
  // Indexes arrays of two, so it has to be 0 or 1. It is kept in make_ because OnStart picks the
  // cord's end later.
  const int make = make_ = RandomInt(0, 2);
  LogDebug("Random: {}", make);
  spriteOfMovableTool = moveableSprite[make];
  spriteOfStationaryTool = stationarySprite[make];
  Show(spriteOfStationaryTool);
  if (make == 1) {
    node().Require<Collider>().offset = {-32, 229};
    seat_ = {60, -242};
  }
}

void TeethHoleRemoveTool::OnStart() {
  if (cord) cord->onTool = cordEnds[make_];
}

void TeethHoleRemoveTool::OnPickedUp() {
  // Never cleared, so after the first pick-up each release reaches TreatmentTool.
  everDragged_ = true;
  Sounds().PlayButtonTapSound();
}

// A mere tap leaves the pulse as it was.
void TeethHoleRemoveTool::ObjectPointerUp() {
  if (everDragged_) TreatmentTool::ObjectPointerUp();
}

void TeethHoleRemoveTool::OneToolProcessed() {
  if (!IsUsable()) return;
  ReturnToTray();
  SetPulse(false);
}

void TeethHoleRemoveTool::OnHit(Node& hole) {
  if (hole.tag != "BlackHoleCollider") return;
  LogDebug("collided with {}", hole.name);
  MarkSelected();
  SettleOnPatient();
  // Comes before the move, because seat_ is measured from the hole.
  node().SetParent(hole);
  ScaleTo(hole.ChildAt(0), Uniform(1.4f), Steadily(1.2f));
  MoveTo(node(), seat_, Swiftly(0.5f));
  // A hole whose collider is off cannot be hit and drilled again.
  hole.Require<Collider>().SetEnabled(false);
  ++processedTeethCount;
  StartRoutine(&TeethHoleRemoveTool::Drill,
               hole.name == "1" ? leftInnerViewTeeth : rightInnerViewTeeth);
}

Routine TeethHoleRemoveTool::Drill(Ref<Node> innerView) {
  constexpr int kJolts = 30;
  Sounds().PlayTeethDrill(true);
  co_await Seconds(0.5f);
  for (int i = 0; i < 2 * kJolts; ++i) {
    // Even steps jolt away and odd ones return, so the last of the 60 leaves the drill on its seat
    // after about three seconds.
    node().SetLocalPosition(i % 2 == 0 ? seat_ + Vec2(-5, 5) : seat_);
    co_await Seconds(0.05f);
  }
  Sounds().PlayTeethDrillEnd();
  Sounds().PlayTeethDrill(false);
  innerView->SetActive(true);
  _gameplayMainManager->DisableGreenOxygen();
  onWorkDone.Raise();
  co_await MoveBackE();
}

Routine TeethHoleRemoveTool::RestAfterTooth() {
  SwitchTrigger(false);
  canMove = false;
  co_await Seconds(1);
  SwitchTrigger(isBegin);
  canMove = true;
  // OnHit adds to the same count. Starting from 3, it becomes 4 here and the drill goes home.
  if (++processedTeethCount > 3) co_await MoveBackE();
}

Routine TeethHoleRemoveTool::MoveBackE() {
  canMove = false;
  co_await GoHome();
}

}  // namespace dentist
