#include "foot/surgeries/surgery1/ice_tool_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

// Low in the basin, below its rim.
// High enough in the basin that most of the pack shows above its front wall.
IceToolScript::IceToolScript() { FinalPos = {0, 24, 0}; }

void IceToolScript::OnStart() {
  // By the cross-fade, so that the jar can fade each one in again.
  for (const Ref<Image>& image : medicine) image->CrossFadeAlpha(0, 0);
}

void IceToolScript::OnContact(Node& other) {
  if (other.tag != "FingerSwell") return;
  Sounds().IceBarSound();
  iceBar->PlayForward();
  isCollide = true;
}

void IceToolScript::OnContactEnd(Node& other) {
  if (other.tag != "FingerSwell" || !isCollide) return;
  Sounds().IceBarSound();
  iceBar->PlayReverse();
  isCollide = false;
}

void IceToolScript::OnUpdate() {
  if (isCollide) {
    LowerAlpha(*swelling, 0.01f);
    fillBar->SetFillAmount(fillBar->FillAmount() + 0.01f);
    if (AlphaOf(*swelling) <= 0) {
      Freeze();
      SwitchTrigger(false);
      iceBar->PlayReverse();
      HintController::HintDisable(hints);
      isCollide = false;
      isParticleEnable = true;
    }
  }
  if (isParticleEnable) {
    isParticleEnable = false;
    StartRoutine(&IceToolScript::FinishTool);
  }
}

Routine IceToolScript::FinishTool() {
  Sounds().FinishParticlesSound(Sounds()._happyString);
  gameManager->EnableParticle(swelling);
  MoveHome();
  // Its work done, it goes away with the basin once home, rather than waiting there as if offered.
  toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
  co_await Seconds(1);
  HandOver(*injection);
}

}  // namespace foot
