#include "foot/surgeries/surgery1/blood_sucker_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

BloodSuckerScript::BloodSuckerScript() { FinalPos = {14, 72, 0}; }

void BloodSuckerScript::OnBeginDrag() {
  image().picture = sucker[0];
  node().SetLocalScale({0.7f, 0.7f, 0.7f});
  SwitchTrigger(true);
}

void BloodSuckerScript::OnEndDrag() {
  SwitchTrigger(false);
  image().picture = sucker[1];
  node().SetLocalScale({1, 1, 1});
}

void BloodSuckerScript::OnContact(Node& other) {
  if (other.tag != "Cut") return;
  SwitchCollider(other, false);
  HintController::HintDisable(hints);
  Freeze();
  tray = *node().Parent();
  LandOn(*other.Parent());
  node().SetLocalPosition({82, -400, 0});
  StartRoutine(&BloodSuckerScript::BloodSuckingAnim, Ref(other));
}

Routine BloodSuckerScript::BloodSuckingAnim(Ref<Node> obj) {
  if (_suckingparticals) _suckingparticals->SetActive(true);
  co_await Seconds(1.2f);
  obj->Require<ScaleTweener>().PlayForward();
  Sounds().SuckSound();
  co_await Seconds(1);
  // On the cut it drew the blood from, not on its holder.
  gameManager->EnableParticle(obj);
  Sounds().FinishParticlesSound("");
  co_await Seconds(0.5f);
  // The slurp ends at the cut: no bubbles trail after the sucker on its way home.
  if (_suckingparticals) _suckingparticals->Require<Particles>().Stop();
  node().SetParent(*tray);
  node().SetLocalScale({1, 1, 1});
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  image().picture = sucker[1];
  co_await Seconds(1);
  toolController->ToolChangeWithTrayStop(node(), laser);
  onHandedOver.Raise();
  co_await Seconds(0.3f);
  // The drag is over: a finger still down since it must not hide the tap hint when it lifts.
  imageToMove = {};
  HintController::HintEnable(hints);
}

}  // namespace foot
