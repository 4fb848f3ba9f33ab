/*
 * Opens and closes the rib spreader in notches, each of which shifts both arms and widens the
 * ChestOpening in one direction: 1 opens, -1 closes. For the spreader worked by hand, landing on
 * the target arms the handle, and OpenStrecher then runs one notch per call. The handle's tag is
 * both the lock against taps in mid-notch and the sign by which the two animations learn that the
 * last notch is done. HS_StrecherCollision runs all its notches in a single routine instead.
 */
#include "heart/transplant/tools/hs_strecher.h"

#include "heart/common/sounds.h"

namespace heart {
namespace {

// Works from where the arms are now, so a second call has to wait until the 0.1 s move is over.
// With `each` at 31 the gap grows by 62; a negative value narrows it.
void MoveApart(Node& left, Node& right, float each) {
  MoveTo(left, left.LocalPosition() - Vec3{each, 0}, {.time = 0.1f, .local = true});
  MoveTo(right, right.LocalPosition() + Vec3{each, 0}, {.time = 0.1f, .local = true});
}

}  // namespace

void HS_Strecher::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  LogDebug("Strecher Collision");
  Settle(other, kLanding, 0.2f);
  SetTrigger(other, false);
  SetShown(hints, false);
  Sounds().PlayMetalSound();
  ArmHandle();
}

void HS_Strecher::ArmHandle() {
  handle->tag = kClickToolTag;
  handle_hint->SetActive(true);
}

void HS_Strecher::OpenStrecher() {
  if (IsLocked(*handle)) return;
  StartRoutine(isStrecherOpen ? &HS_Strecher::StrecherCloseAnimation
                              : &HS_Strecher::StrecherAnimation);
}

// Leaves the handle locked after the last notch.
Routine HS_Strecher::Notch(float direction) {
  handle->tag = kUntagged;
  MoveApart(*side, *body, direction * kArmNotch);
  RotateAdd(handle->ChildAt(0), {0, 0, direction * -120}, {.time = 0.2f, .local = true});
  opening->Widen(direction);
  Sounds().PlayScrewTightSound();
  co_await Seconds(0.2f);
  // Until the count reaches kNotches the handle is armed again for the next tap. At the last notch
  // it stays locked, and the count goes back to 0 for the next round.
  if (++strecher_click < ChestOpening::kNotches) {
    handle->tag = kClickToolTag;
    co_return;
  }
  strecher_click = 0;
  handle_hint->SetActive(false);
  _manager->PlayFinishParticles(opening->node());
}

Routine HS_Strecher::StrecherAnimation() {
  co_await Notch(1);
  if (!IsLocked(*handle)) co_return;
  isStrecherOpen = true;
  _manager->EnableTool(5);
}

Routine HS_Strecher::StrecherCloseAnimation() {
  co_await Notch(-1);
  if (!IsLocked(*handle)) co_return;
  const Vec3 lifted = node().LocalPosition() - Vec3{0, 50};
  MoveTo(node(), lifted, {.time = 0.1f, .ease = Ease::Linear, .local = true});
  // Slightly longer than the 0.1 s move, so that the slide out starts from where that move ended.
  co_await Seconds(0.11f);
  MoveTo(node(), {800, lifted.y}, {.time = 0.3f, .ease = Ease::Linear, .local = true});
  co_await Seconds(0.3f);
  _manager->EnableTool(11);
}

void HS_StrecherCollision::OnTriggerBegin(Node& other) {
  if (other.name != HS_Strecher::kTarget || node().name != "tray_strecher") return;
  LogDebug("Strecher Collision");
  node().tag = kUntagged;
  node().SetParent(other);
  SetTrigger(node(), false);
  SetTrigger(other, false);
}

Routine HS_StrecherCollision::Spread(float direction) {
  for (int notch = 0; notch < ChestOpening::kNotches; ++notch) {
    co_await Seconds(0.5f);
    MoveApart(*s_left, *s_right, direction * 34);
    opening->Widen(direction);
  }
}

Routine HS_StrecherCollision::StrecherAnimation() {
  co_await Spread(1);
  Find<HS_Tools>()->EnableTool(5);
  // This is the parent noted in OnStart, even if OnTriggerBegin has since hung the node under the
  // target.
  MoveTo(*tray_strecher, {kOutOfSightX, 0},
         {.time = 0.25f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
}

Routine HS_StrecherCollision::CloseStrecher() {
  co_await Seconds(0.5f);
  co_await Spread(-1);
  opening->node().SetActive(false);
  Sounds().particlesEffect();
  co_await Seconds(0.5f);
  MoveTo(*s_left, {-916, s_left->LocalPosition().y}, {.time = 0.5f, .local = true});
  MoveTo(*s_right, {950, s_right->LocalPosition().y}, {.time = 0.5f, .local = true});
  co_await Seconds(0.25f);
  Find<HS_Tools>()->EnableTool(11);
}

}  // namespace heart
