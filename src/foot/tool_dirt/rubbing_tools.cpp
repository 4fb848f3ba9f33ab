/*
 * Drives four tools through one shared contact path: a dirt that counts comes to the front, loses
 * a step of its alpha, and what is left goes to the progress display. At zero the tool's Finish
 * closes that dirt at once, and its Done routine counts it against numberOfDirtsToRemove. Until
 * that number is reached, the tissue and the shower are not sent back, while the rasp and the soap
 * return after each dirt. The last dirt sends the tool out and hands over.
 */
#include "foot/tool_dirt/rubbing_tools.h"

#include "foot/tool_dirt/legs.h"

namespace foot::tool_dirt {

// Finish runs inside this call and switches the dirt's collider off, so one dirt is counted once;
// Done is a routine, so its waits hold up nothing here. A dirt that starts at alpha 1 takes about
// ten contacts at a step of 0.1.
void RubbingTool::OnTriggerBegin(Node& other) {
  if (!Counts(other)) return;
  other.BringToFront();
  OnContact(other);
  const float alpha = Rub(DirtPicture(other), step_);
  ShowProgress(alpha);
  if (alpha > 0) return;
  Finish(other);
  StartRoutine(&RubbingTool::Done);
}

void RubbingTool::ShowBar(const Ref<ProgressBar>& bar, bool shown) {
  if (bar) bar->node().SetActive(shown);
}

void RubbingTool::PlayWideFinish(Node& dirt) {
  FinishParticleController::FinishParticle().PlayScaledAt(dirt,
                                                          FinishParticleController::kWideScale);
}

void TissueToolScript::OnContact(Node& /*dirt*/) {
  WithSound([](auto& sound) { sound.Play_CottonRub(); });
  // The flag is up for this one Tell and lowered right after, so it holds only for what reacts
  // within the call.
  Expressions::gentleTouch = true;
  Tell(&PatientMessages::CharacterIsInPain);
  Expressions::gentleTouch = false;
}

void TissueToolScript::OnTriggerEnd(Node& /*other*/) { Tell(&PatientMessages::CharacterIsNormal); }

void TissueToolScript::Finish(Node& dirt) {
  BarDoneWithDirt(bar);
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
  PlayWideFinish(dirt);
  SwitchOffCollider(dirt);
  DisableHintOf(dirt);
}

Routine TissueToolScript::Done() {
  // With three dirts to remove, the first two stop here at 1 and 2, and the third goes on.
  if (++dirtCount < numberOfDirtsToRemove) co_return;
  co_await Seconds(1.5f);
  controller().MoveBack();
  co_await Seconds(1);
  Out();
  // Handed over before the slot goes off, so that a tissue in mid-chain is no dead end.
  HandOverNow();
  if (Node* slot = node().Parent()) slot->SetActive(false);
}

void TissueToolScript::GamePlayDone() {
  WithSound([](auto& sound) { sound.Play_GoodJob(); });
  if (GO_DonePopUp) GO_DonePopUp->SetActive(true);
}

void ShowerToolScript::OnStart() {
  if (hint) hint->SetActive(true);
}

void ShowerToolScript::OnContact(Node& /*dirt*/) {}

void ShowerToolScript::ShowProgress(float alpha) { ShowShareDone(bar, alpha); }

void ShowerToolScript::Finish(Node& dirt) {
  BarDoneWithDirt(bar);
  if (hint) hint->SetActive(false);
  dirt.tag = kUntagged;
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
  Tell(&PatientMessages::CharacterIsHappy);
  if (GO_bubbles) GO_bubbles->SetActive(false);
  PlayWideFinish(dirt);
  DisableHintOf(dirt);
  SwitchOffCollider(dirt);
  // Comes last, after the calls that still work on the dirt.
  dirt.SetActive(false);
}

Routine ShowerToolScript::Done() {
  if (++dirtCount < numberOfDirtsToRemove) co_return;
  controller().MoveBack();
  co_await Seconds(1);
  Out();
  co_await Seconds(0.3f);
  node().SetActive(false);
  HandOverNow();
}

void CrackerToolScript::OnStart() { ShowBar(bar, true); }

void CrackerToolScript::OnContact(Node& /*dirt*/) {
  WithSound([](auto& sound) { sound.Play_Cracker(); });
  if (dust) dust->Play();
  // Each stroke rocks the rasp to and fro on the skin, about its angle in the hand.
  const float angle = controller().startingRotation;
  // Set straight first, so that a stroke begun within 0.25 s of the last does not start from a
  // half-rocked angle and drift.
  node().SetLocalRotation({0, 0, angle});
  RotateTo(node(), {0, 0, angle + kStroke}, {.time = 0.25f, .ease = Ease::Punch, .local = true});
}

void CrackerToolScript::ShowProgress(float alpha) { ShowShareDone(bar, alpha); }

void CrackerToolScript::Finish(Node& dirt) {
  BarDoneWithDirt(bar);
  DisableHintOf(dirt);
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
  PlayWideFinish(dirt);
  // A finished dirt would count again and again.
  SwitchOffCollider(dirt);
}

Routine CrackerToolScript::Done() {
  controller().MoveBack();
  if (++dirtCount < numberOfDirtsToRemove) co_return;
  co_await Seconds(1.5f);
  Out();
  co_await Seconds(0.3f);
  node().SetActive(false);
  HandOverNow();
}

void SoapToolScript::OnStart() { ShowBar(bar, true); }

void SoapToolScript::OnContact(Node& /*dirt*/) {
  WithSound([](auto& sound) { sound.Play_Soap(); });
  if (GO_jhag) GO_jhag->color.a += 0.05f;
}

// The foam that grows as the mud goes says how far the lather is.
void SoapToolScript::ShowProgress(float /*alpha*/) {
  // The bar takes the share still to do, so foam at 0.25 is passed on as 0.75.
  if (GO_jhag) ShowShareDone(bar, 1 - GO_jhag->color.a);
}

void SoapToolScript::Finish(Node& dirt) {
  BarDoneWithDirt(bar);
  // Full foam, whatever the steps of 0.05 have added up to.
  if (GO_jhag) GO_jhag->color.a = 1;
  DisableHintOf(dirt);
  if (auto* support = dirt.Get<SoapToolSupportScript>()) support->PlaySoapParticles();
  WithSound([](auto& sound) { sound.Play_Bubbles(); });
  // A finished dirt would count again and again.
  SwitchOffCollider(dirt);
}

Routine SoapToolScript::Done() {
  controller().MoveBack();
  if (++dirtCount < numberOfDirtsToRemove) co_return;
  co_await Seconds(1);
  Out();
  co_await Seconds(0.3f);
  node().SetActive(false);
  HandOverNow();
}

}  // namespace foot::tool_dirt
