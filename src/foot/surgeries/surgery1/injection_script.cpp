#include "foot/surgeries/surgery1/injection_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

InjectionScript::InjectionScript() { FinalPos = {0, 15, 0}; }

// Upright on its way home, and lying down once it is there, so that it never crosses the sole
// sideways.
void InjectionScript::LieDownAtHome() {
  RotateTo(node(), {0, 0, kLying}, {.time = 0.15f, .delay = homeSeconds, .local = true});
}

void InjectionScript::OnEndDrag() { LieDownAtHome(); }

void InjectionScript::OnContact(Node& other) {
  if (other.tag != "Pimple") return;
  Freeze();
  SwitchTrigger(false);
  LandOn(*other.Parent());
  node().SetLocalPosition({-66, 360, 0});
  HintController::HintDisable(hints);
  HintController::HintEnable(hintToClick);
  Sounds().InjectionInsertSound();
  Wince();
  StartRoutine(&InjectionScript::BoolEnable);
  currentCollider = other;
}

Routine InjectionScript::BoolEnable() {
  co_await Seconds(0.5f);
  isClicked = false;
}

void InjectionScript::OnClick() {
  if (isClicked || i > 1) return;
  initialScale = pimple->LocalScale();
  pimple->SetLocalScale(initialScale - Vec3{0.5f, 0.5f, 0.5f});
  isClicked = true;
  image().picture = injectionRefill[i];
  Sounds().InjectionSuckSound();
  ++i;
  StartRoutine(&InjectionScript::BoolEnable);
  if (i == 2) {
    Freeze();
    HintController::HintDisable(hintToClick);
    StartRoutine(&InjectionScript::FinishTool);
  }
}

// The needle is drawn straight up out of the pimple before the syringe goes home, so that it is
// never seen to poke the skin below it.
Routine InjectionScript::FinishTool() {
  gameManager->EnableParticle(currentCollider);
  constexpr float kLiftSeconds = 0.25f;
  MoveTo(node(), node().LocalPosition() + Vec3{0, 90, 0},
         {.time = kLiftSeconds, .ease = Ease::OutQuad, .local = true});
  co_await Seconds(kLiftSeconds);
  node().SetLocalRotation({0, 0, 0});
  LieDownAtHome();
  MoveHome();
  toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
  co_await Seconds(1);
  HandOver(*shower);
}

}  // namespace foot
