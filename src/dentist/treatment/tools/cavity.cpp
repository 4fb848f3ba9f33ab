/*
 * Treats the inside of a drilled tooth with medicines, a capsule and a filling. A dose that
 * touches the opening settles there and starts its own routine, which first awaits the shared
 * SinkFrom. Each medicine ends by raising the capsule's count, and the capsule comes into turn at
 * two. The capsule then shows the filling node; TeethFillingAnim fills step by step, sends the
 * tray off and closes the view.
 */
#include "dentist/treatment/tools/cavity.h"

namespace dentist {

void CavityDose::OnHit(Node& other) {
  if (other.tag != "MedicineCollider") return;
  LogDebug("medicine collider");
  SettleOnPatient();
  OnDropped(other.LocalPosition());
}

Routine CavityDose::SinkFrom(Vec3 opening) {
  constexpr float kBottom = 52;
  MoveTo(node(), opening, Swiftly(0.3f));
  co_await Seconds(1);
  // The five-second sink is not awaited. Two rocks of 0.8 seconds follow, so the routine returns
  // with about 3.4 seconds of the glide left, and the caller's effects begin while the dose is
  // still moving.
  MoveTo(node(), {opening.x, kBottom}, Swiftly(5));
  for (const float degrees : {20, -20}) {
    RotateTo(node(), {0, 0, degrees}, Swiftly(1));
    co_await Seconds(0.8f);
  }
  RotateTo(node(), {0, 0, 0}, Swiftly(1));
}

void Capsule::OnCreate() {
  CavityDose::OnCreate();
  Sounds().PlayPopupWooshSound();
}

Routine Capsule::Dissolve(Vec3 opening) {
  Sounds().PlayPuttingTeethBackSound();
  co_await SinkFrom(opening);
  Sounds().PlayGermsKillingPuchukSound();
  teethFillingAnimGO->SetActive(true);
  teethFillingAnimGO->BringToFront();  // the capsule melts away under the filling
  co_await Seconds(1);
  ScaleTo(node(), Uniform(1.3f), Steadily(0.3f));
  // Shorter than the 0.3-second swell, so the shrinking takes over just before the swell ends.
  co_await Seconds(0.25f);
  ScaleTo(node(), Uniform(0), Steadily(0.6f));
  co_await Seconds(1);
  node().Destroy();
}

void Medicine::StunGerm() {
  // The germ's own animation and tweeners would otherwise go on driving the scale and rotation
  // that are set here and in KillGerm.
  bacteriaGO->Require<Animation>().SetEnabled(false);
  bacteriaGO->Require<ScaleTweener>().SetEnabled(false);
  bacteriaGO->Require<RotationTweener>().SetEnabled(false);
  bacteriaGO->SetLocalRotation({0, 0, 0});
}

Routine Medicine::KillGerm(Vec3 opening) {
  Sounds().PlayMedicineSound();
  co_await SinkFrom(opening);
  Sounds().PlayMedicineBurst();
  Sounds().PlayInsectDeath();
  Show(spriteOfPuchuk);
  StunGerm();
  onWorkDone.Raise();
  ScaleTo(node(), Uniform(6), Steadily(0.3f));
  co_await Seconds(0.2f);
  ScaleTo(*bacteriaGO, Uniform(1.5f), Steadily(0.3f));
  co_await Seconds(0.25f);
  ScaleTo(*bacteriaGO, Uniform(0.2f), Steadily(0.9f));
  co_await Seconds(0.6f);
  bacteriaGO->Destroy();
  // The second medicine brings this to 2, which is what Capsule::InTurn waits for.
  ++_capsule->count;
  node().Destroy(0.3f);
}

Routine MedicineCollider::RepositionE() {
  // Both ends are included, so the place is set six times, at 0, 1, 2, 3, 4 and 5 seconds.
  for (int second = 0; second <= 5; ++second) {
    node().SetLocalPosition(kPlace);
    co_await Seconds(1);
  }
}

Routine TeethFillingAnim::Fill() {
  constexpr int kSteps = 100;
  co_await Seconds(1);
  Sounds().TeethFilling(true);
  for (int step = 1; step <= kSteps; ++step) {
    // Counting from 1 makes the first amount 0.01 and the last exactly 1.
    node().image().SetFillAmount(static_cast<float>(step) / kSteps);
    co_await Seconds(0.01f);
  }
  Sounds().TeethFilling(false);
  onFilled.Raise();
  co_await Seconds(1);
  co_await SendTrayAway();
  co_await Close();
}

Routine TeethFillingAnim::SendTrayAway() {
  MoveTo(*trayParent, trayParent->LocalPosition() + Vec3(70, 0), Swiftly(0.3f));
  co_await Seconds(0.3f);
  // Measured from where the nudge ended, hence the wait before it: 70 right and then 540 left
  // leaves the tray 470 left of its start.
  MoveTo(*trayParent, trayParent->LocalPosition() - Vec3(540, 0), Swiftly(1.2f));
  co_await Seconds(1.4f);
  trayParent->Destroy();
}

Routine TeethFillingAnim::Close() {
  // Pairs with the DisableGreenOxygen call that TeethHoleRemoveTool::Drill makes when it opens the
  // view.
  _gameplayMainManager->EnableGreenOxygen();
  onClosing.Raise();
  ScaleTo(*popupParent, Uniform(1.3f), Steadily(0.3f));
  co_await Seconds(0.25f);
  ScaleTo(*popupParent, Uniform(0), Steadily(0.4f));
  co_await Seconds(1);
  transparent->SetActive(false);
  teethHole->Destroy();
  _teethHoleRemoveTool->EnableTween();
  _gameplayMainManager->TeethFilligComplete();
  parentInnveViewTeeth->Destroy(0.2f);
}

}  // namespace dentist
