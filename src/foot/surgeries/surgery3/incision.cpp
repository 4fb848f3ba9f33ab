#include "foot/surgeries/surgery3/incision.h"

#include "foot/shell/keys.h"
#include "foot/shell/scene_change.h"
#include "foot/shell/sound_controller_foot.h"

namespace foot {

void G3XrayScript::OnContact(Node& other) {
  if (other.tag != "Ankle") return;
  SwitchCollider(other, false);
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  Freeze();
  MoveTo(node(), {-26, 420, 0}, Linear(kHomeSeconds));
  StartRoutine(&G3XrayScript::ScanningAnimation);
}

Routine G3XrayScript::ScanningAnimation() {
  co_await Seconds(0.5f);
  blueLine->image().SetEnabled(true);
  greenLine->image().SetEnabled(true);
  blueLine->Require<PositionTweener>().PlayForward();
  Sounds().XraySound();
  greenLine->Require<PositionTweener>().PlayForward();
  co_await Seconds(1);
  blueLine->Require<PositionTweener>().PlayReverse();
  greenLine->Require<PositionTweener>().PlayReverse();
  co_await Seconds(1);
  if (count-- != 1) {
    StartRoutine(&G3XrayScript::ScanningAnimation);
    co_return;
  }
  Sounds().PauseSound();
  blueLine->image().CrossFadeAlpha(0, 0.5f);
  greenLine->image().CrossFadeAlpha(0, 0.5f);
  co_await Seconds(1);
  StartRoutine(&G3XrayScript::BoneFadeInOut);
}

Routine G3XrayScript::BoneFadeInOut() {
  for (const float alpha : {1.f, 0.3f, 1.f, 0.3f, 1.f}) {
    bone->CrossFadeAlpha(alpha, 0.5f);
    co_await Seconds(1.5f);
  }
  gameManager->EnableParticle(foot);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  Freeze();
  MoveTo(node(), {0, 53, 0}, Linear(kHomeSeconds));
  co_await Seconds(1);
  ScaleTo(*nextButton, Vec3{1.2f, 1.2f, 1.2f}, {.time = 1, .ease = Ease::Spring, .local = true});
  Sounds().InjectionInsertSound();
  co_await Seconds(1);
}

void G3XrayScript::ProceedClick(int /*unused*/) {
  Sounds().TapOnWoundSound();
  ChangeScene(kBoneSurgeryScene);
}

void G3GuideLineScript::OnStart() {
  guideline = node().image();
  guideline->CrossFadeAlpha(0, 0);
}

Routine G3GuideLineScript::GuidelineFadeInOut() {
  if (isEnable) co_return;
  co_await Seconds(0.3f);
  guideline->CrossFadeAlpha(1, 0.3f);
  co_await Seconds(0.1f);
  guideline->CrossFadeAlpha(0, 0.3f);
  StartRoutine(&G3GuideLineScript::GuidelineFadeInOut);
}

Routine G3GuideLineScript::FadeIn(bool temp) {
  isEnable = temp;
  co_await Seconds(0.5f);
  guideline->CrossFadeAlpha(1, 0);
}

void G3KnifeScript::OnBeginDrag() {
  guideLine->isEnable = false;
  guideLine->StartGuideLineAnimation();
}

void G3KnifeScript::OnContact(Node& other) {
  if (other.tag != "GuideLine") return;
  HintController::HintEnable(cutHint);
  Freeze();
  guideLine->GuideLineFadeInAnimation(true);
  knifeInHand->SetParent(other);
  Sounds().InjectionInsertSound();
  Sounds().FinishParticlesSound(Sounds()._sadString);
  knifeInHand->SetLocalRotation({0, 0, 0});
  MoveTo(*knifeInHand, {-88, -100, 0}, Linear(0.5f));
  MoveTo(node(), {0, 0, 0}, Linear(kHomeSeconds));
  LetGo();
}

void G3KnifeDragOnCut::BeginDrag() {
  if (node().tag == shell::kNotMoveTag || imageToMove) return;
  ItemPos = node().LocalPosition();
  imageToMove = node();
}

void G3KnifeDragOnCut::Drag() {
  if (node().tag == shell::kNotMoveTag || !imageToMove) return;
  const Vec3 place = node().LocalPosition();
  node().SetLocalPosition({place.x, place.y - 4, 100});
  cut->SetFillAmount(cut->FillAmount() + 0.009f);
  if (cut->FillAmount() < 1) return;
  HintController::SwitchImage(*hint, false);
  node().tag = shell::kNotMoveTag;
  node().SetParent(*knife->Parent());
  node().SetLocalRotation({0, 0, -45});
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  gameManager->EnableParticle(Vec3{147, -147, -100});
  Sounds().FinishParticlesSound("");
  StartRoutine(&G3KnifeDragOnCut::FinishTool);
}

Routine G3KnifeDragOnCut::FinishTool() {
  guideLine->CrossFadeAlpha(0, 0);
  co_await Seconds(1);
  toolController->ToolChange(node(), forceps);
}

}  // namespace foot
