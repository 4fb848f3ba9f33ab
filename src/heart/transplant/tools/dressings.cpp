/*
 * Dresses the wound, first with the medicine and then with the bandages. Pouring is a chain of
 * timed routines from the touch to Retire(), and switches on the bandage spots on the way. The
 * roll then wraps one spot per touch and goes home in between; the last of the seven sends the
 * tray away, schedules the closing popup and raises onDone.
 */
#include "heart/transplant/tools/dressings.h"

#include "heart/common/sounds.h"
#include "heart/transplant/gp_timer.h"

namespace heart {
namespace {

TweenOptions Steadily(float seconds) {
  return {.time = seconds, .ease = Ease::Linear, .local = true};
}

}  // namespace

void HS_Medicine::OnStart() {
  TrayTool::OnStart();
  swapDelay_ = 0.25f;
  medicine->CrossFadeAlpha(0, 0);
}

void HS_Medicine::OnPickedUp() {
  TrayTool::OnPickedUp();
  MoveCap(kCapOpen, 120, 0.3f);
}

void HS_Medicine::OnDropped() {
  TrayTool::OnDropped();
  MoveCap(kCapOn, 45, 0.25f);
}

void HS_Medicine::MoveCap(Vec2 place, float degrees, float seconds) {
  MoveTo(*cap, place, Steadily(seconds));
  RotateTo(*cap, {0, 0, degrees}, {.time = seconds, .ease = Ease::InOutSine, .local = true});
}

void HS_Medicine::OnTriggerBegin(Node& other) {
  if (other.name != kTarget) return;
  LogDebug("Medicine Collision");
  Settle(other, {{110, -100}});
  RotateTo(node(), {0, 0, 40}, Steadily(0.5f));
  MoveCap(kCapOpen, 120, 0.3f);
  UseUp(other);
  StartRoutine(&HS_Medicine::BottleAnimation);
}

Routine HS_Medicine::BottleAnimation() {
  // Waits out the 0.5 s tilt that OnTriggerBegin() started, so that nothing flows from a bottle
  // still turning.
  co_await Seconds(0.5f);
  LogDebug("Medicine Animation");
  Sounds().PlayPyodineSound();
  medicine->CrossFadeAlpha(1, 1.2f);
  drops->Play();
  co_await Seconds(0.2f);
  MoveTo(node(), {80, 260}, Steadily(0.5f));
  co_await BottleGoBack();
}

Routine HS_Medicine::BottleGoBack() {
  co_await Seconds(1.5f);
  _manager->PlayFinishParticles(*target_, {0, 55});
  // The fade-in began 1.7 s ago and takes 1.2 s, so the medicine has fully appeared before it
  // starts to fade.
  medicine->CrossFadeAlpha(0, 3.5f, Clock::Real);
  drops->Stop();
  MoveCap({16, 94}, 0, 0.25f);
  bandage_collider->SetActive(true);
  Retire(13);
}

void HS_Bandage::OnPickedUp() {
  TrayTool::OnPickedUp();
  // Not before: its way home leads over the spots that are still bare.
  SetTrigger(node(), true);
}

void HS_Bandage::OnTriggerBegin(Node& other) {
  if (other.tag != kSpotTag) return;
  LogDebug("Bandage Collider");
  UseUp(other, 0);
  other.BringToFront();
  Settle(other, {});
  StartRoutine(&HS_Bandage::BandageAnimation, Ref(other.image()));
}

Routine HS_Bandage::BandageAnimation(Ref<Image> bandage) {
  co_await Seconds(0.5f);
  MoveTo(node(), {-135, -18}, Steadily(0.1f));
  Sounds().PlayBandageSound();
  co_await Seconds(0.1f);
  // Eleven steps of 0.15 add up to 1.65, more than one whole image, so the bandage is full before
  // the roll leaves, after about 1.1 s.
  for (int pass = 0; pass < 11; ++pass) {
    co_await Seconds(0.1f);
    AddFill(*bandage, 0.15f);
    MoveTo(node(), {325, 35}, Steadily(0.8f));
  }
  co_await Seconds(0.3f);
  // The roll goes home after each spot, the last included; only then does the count decide whether
  // the ending follows. Six of the seven spots stop at the next line.
  BandageBack();
  if (++bandaged < kBandages) co_return;

  _manager->PlayFinishParticles(*target_->Parent(), {0, -130});
  // The last tool of all: it and the tray go, with nothing more to hand over.
  LeaveTray();
  _manager->EnableTool(-1);
  // The popup waits 2 s, while onDone is raised at once, so its listeners come first.
  _manager->CallAfter(2, &HS_Tools::ShowWellDonePopup);
  if (GpTimer* timer = Find<GpTimer>()) timer->BarBack();
  onDone.Raise();
}

void HS_Bandage::BandageBack() {
  node().tag = kMoveToolTag;
  GoHome();
}

}  // namespace heart
