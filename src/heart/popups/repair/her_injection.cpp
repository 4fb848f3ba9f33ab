/*
 * Carries the syringe to a swelling and empties it there by upward strokes. One drag handler
 * serves both: canMove allows the carrying, and canInject, set once the syringe is seated, allows
 * the strokes. A full set of strokes sends it home, where it is refilled for the next swelling or,
 * after the third, reported as done.
 */
#include "heart/popups/repair/her_injection.h"

#include "heart/common/sounds.h"

namespace heart {

void HER_InjectionToolDrag::OnCreate() {
  RepairTool::OnCreate();
  handlePos = injectionHandle->LocalPosition();
}

void HER_InjectionToolDrag::ObjectPointerDown() {
  // Measures the next stroke from where the finger lands, not from where the last one ended.
  if (canInject) previousY = PointerPosition().y;
}

void HER_InjectionToolDrag::ObjectBeginDrag() {
  if (!canMove) return;
  isBegin = true;
  TakeUp();
  node().SetPosition(PointerWorld({-150, 150}));
  node().SetLocalScale(Uniform(kHeldScale));
  SetTouching(true);
  hintParent->SetActive(true);
}

void HER_InjectionToolDrag::ObjectDrag() {
  if (canMove && isBegin) node().SetPosition(PointerWorld({-150, 60}));
  if (canInject && PointerPosition().y > previousY) Stroke();
}

void HER_InjectionToolDrag::ObjectPointerUp() {
  // Stops it from touching a swelling on its way home; ObjectBeginDrag switches it on again.
  if (canMove) SetTouching(false);
  RepairTool::ObjectPointerUp();
}

void HER_InjectionToolDrag::OnTriggerBegin(Node& other) {
  if (other.tag != HER_InjectionInjury::kTag) return;
  Place();
  other.Require<HER_InjectionInjury>().Take();
  hintParent->SetActive(false);
  Injection_Hint->SetActive(true);
  imgOfother = other.image();
  other.BringToFront();
  node().SetParent(other);
  GlideTo(node(), kLanding, 0.5f);
  ++count;
  Sounds().PlayCollisionSound();
  StartRoutine(&HER_InjectionToolDrag::Seat);
}

Routine HER_InjectionToolDrag::Seat() {
  // Comes to rest at 0.8, its size in the hand; the default would leave it at 1.
  co_await PopE(1.1f, kHeldScale);
  canInject = true;
}

void HER_InjectionToolDrag::Stroke() {
  previousY = PointerPosition().y;
  Injection_Hint->SetActive(false);
  fillAmountSyrum += 0.01f;
  imgOfSyrum->SetFillAmount(fillAmountSyrum);
  imgOfother->color.a -= 0.01f;
  injectionHandle->At(injectionHandle->LocalPosition() - Vec3(0, 1));
  // At 0.01 a step this takes about 70 steps, which lower the handle by about 70 units. The
  // swelling has then lost about 0.7 of its alpha, and the rest is cleared below.
  if (fillAmountSyrum <= 0.7) return;

  canInject = false;
  imgOfother->color.a = 0;
  imgOfother->node().Require<HER_InjectionInjury>().EnableParticle();
  StartRoutine(&HER_InjectionToolDrag::MoveBackE);
}

Routine HER_InjectionToolDrag::MoveBackE() {
  GlideHome();
  RotateTo(node(), {}, {.time = 0.5f, .local = true});
  co_await Seconds(1);
  if (count == 3) {
    manager->InjectionDone();
    co_return;
  }
  isBegin = false;
  injectionHandle->At(handlePos);
  fillAmountSyrum = 0;
  imgOfSyrum->SetFillAmount(0);
  SetTouching(true);
  CanMove();
}

}  // namespace heart
