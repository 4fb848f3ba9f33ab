/*
 * Takes a tool from its hit on the target to its return to the tray; the work in between belongs
 * to the derived tool, which starts it in OnLanded.
 */
#include "dentist/check_up/check_up_tool.h"

#include "dentist/common/sound_controller_dentist.h"
#include "shell/keys.h"

namespace dentist {

CheckUpTool::CheckUpTool(const Job& job) : job(job) {
  missGlide_ = Swiftly(0.4f);
  returnGlide_ = Steadily(shell::MyConstants::moveBackSpeed);
}

void CheckUpTool::OnHit(Node& other) {
  if (other.tag != job.targetTag) return;
  SettleOnPatient();
  other.Require<Collider>().SetEnabled(false);
  // Counted in moveableParent's frame, so the tool must have settled there first.
  node().SetLocalPosition(other.LocalPosition() + Vec3(job.landing));
  _setExpression->Simple();
  OnLanded();
}

Routine CheckUpTool::GoHome() {
  Sounds().PlayDoneEffectSound();
  ReturnToTray();
  _setExpression->StartFace();
  co_await Seconds(returnGlide_.time);
}

void CheckUpTool::ShowEitherFace() {
  RandomInt(0, 2) == 1 ? _setExpression->Pain() : _setExpression->Happy();
}

}  // namespace dentist
