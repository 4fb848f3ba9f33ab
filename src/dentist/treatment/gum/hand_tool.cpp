/*
 * Gives the hand tools their shared movements: waking, letting go, riding on a target and gliding
 * home. A tool starts with canMove off and cannot be used until it is woken. SitOn makes the tool
 * a child of its target, so GoHome must put it back under stationaryParent before sliding to
 * returningPos, which is a place in the tray.
 */
#include "dentist/treatment/gum/hand_tool.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

HandTool::HandTool() {
  canMove = false;
  missGlide_ = returnGlide_ = Steadily(kGlideSeconds);
}

void HandTool::OnCreate() {
  DragTool::OnCreate();
  stationartyPos = returningPos;
}

void HandTool::OnPickedUp() { Sounds().PlayButtonTapSound(); }

void HandTool::WakeAt(Vec3 place) {
  canMove = true;
  SetPulse(true);
  SlideTo(place);
}

void HandTool::CantIntract() {
  canMove = false;
  SetPulse(false);
  SwitchTrigger(false);
}

void HandTool::LetGo() {
  CantIntract();
  isBegin = false;
  ShowHint(false);
  onWorkBegun.Raise();
}

void HandTool::SitOn(Node& target, Vec3 offset) {
  LetGo();
  target.BringToFront();
  node().SetParent(target);
  node().SetLocalPosition(offset);
}

void HandTool::GoHome() {
  node().SetParent(*stationaryParent);
  SlideTo(returningPos);
  RotateTo(node(), {0, 0, 0}, Steadily(kGlideSeconds));
}

// Reads x once so that the stroke stays vertical: i = 0 goes to top, i = 1 to top - 20.
Routine HandTool::Stroke(float top) {
  const float x = node().LocalPosition().x;
  for (int i = 0; i < 10; ++i) {
    MoveTo(node(), {x, i % 2 == 0 ? top : top - 20}, Steadily(0.2f));
    co_await Seconds(0.2f);
  }
}

void HandTool::RestartFinishParticle() {
  // Switched off first, so that a particle still active from an earlier use is activated afresh.
  finishParticle->SetActive(false);
  finishParticle->SetActive(true);
  onWorkDone.Raise();
}

}  // namespace dentist
