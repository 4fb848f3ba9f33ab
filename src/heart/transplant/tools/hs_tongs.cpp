/*
 * Takes the heart to the hand tray and later massages a heart with the same tongs. The name of the
 * touched node picks the step: grip, put down or massage. Between the grip and the tray roaming_
 * is set, which lets the base class move the tongs with the finger although they are locked. The
 * routines switch triggers on and off as they go, so that a step already begun isn't set off
 * again.
 */
#include "heart/transplant/tools/hs_tongs.h"

#include "heart/common/sounds.h"
#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/hs_heart_machine.h"

namespace heart {

void HS_Tongs::OnPickedUp() {
  TrayTool::OnPickedUp();
  node().Scaled(-1, 1);
}

void HS_Tongs::ChangeImages() {
  TrayTool::ChangeImages();
  ShowClosed(false);
}

void HS_Tongs::ShowClosed(bool closed) {
  moving_tool->image().SetEnabled(!closed);
  tong_inpos->SetActive(closed);
}

void HS_Tongs::OnTriggerBegin(Node& other) {
  if (other.name == kHeartTarget) {
    LogDebug("Tong Collision");
    CloseOn(other, kGrip);
    // The 0.2 s landing has to be over before the heart is hung under the tongs.
    CallAfter(0.25f, &HS_Tongs::AfterCollision);
  } else if (other.name == HS_Handtray::kName && roaming_) {
    LogDebug("Tong Tray Collision");
    StartRoutine(&HS_Tongs::PutHeartOnTray, Ref(other));
  } else if (other.name == kMassageTarget) {
    LogDebug("Tong Massasge Collision");
    CloseOn(other, {{-102, 97}, 260});
    StartRoutine(&HS_Tongs::MassageHeart);
  }
}

void HS_Tongs::CloseOn(Node& target, Landing landing) {
  Settle(target, landing, 0.2f);
  // Settle sets the scale to 1, so the mirroring must come after it.
  node().Scaled(-1, 1);
  SetTrigger(target, false);
  SetShown(hints, false);
  ShowClosed(true);
  Sounds().PlayCollisionSound();
}

void HS_Tongs::AfterCollision() {
  Node& heart = bad_heart->node();
  heart.SetParent(node());
  heart.Scaled(1, -1).Turned(75).SetSiblingIndex(0);
  roaming_ = true;
  SetTrigger(node(), true);
  HS_Handtray& tray = *Find<HS_Handtray>();
  tray.StartRoutine(&HS_Handtray::BringTray, 0.25f);
  _manager->ShowTheWay(heart, *tray.dish);
}

Routine HS_Tongs::PutHeartOnTray(Ref<Node> tray) {
  // Clearing this first stops the tongs from following the finger, and keeps another touch of the
  // tray from starting the routine twice.
  roaming_ = false;
  SetTrigger(node(), false);
  SetTrigger(*tray, false);
  node().SetParent(*tray);
  tray->Require<HS_Handtray>().ComeToFront();
  Sounds().PlayMetalSound();
  co_await Seconds(0.1f);

  const TweenOptions lower{.time = 0.5f, .local = true};
  RotateTo(node(), {0, 0, 340}, lower);
  MoveTo(node(), {-80, 70}, lower);
  ScaleTo(node(), {-0.7f, 0.7f, 0.7f}, lower);
  tray->Require<HS_Handtray>().StartRoutine(&HS_Handtray::TrayBack, 0.3f);
  Find<HS_HeartMachine>()->StartRoutine(&HS_HeartMachine::BringMachine, 1.f);
  co_await Seconds(3);

  // The heart is still a child of the tongs here. It must change parents before they are moved out
  // of sight, or it would go with them.
  bad_heart->node().SetParent(*tray);
  bad_heart->node().Scaled(0.7f).SetSiblingIndex(0);
  node().SetParent(*bottom_tray);
  node().At(kOutOfSightX, 0).Scaled(1).Turned(0);
  ChangeImages();
  co_await Seconds(5);

  // The massage target goes live only now, when the tongs are back under the bottom tray with
  // their open picture.
  TongMassgeHeartCollider->SetEnabled(true);
  SetTrigger(node(), true);
}

Routine HS_Tongs::MassageHeart() {
  auto& squeeze = tong_inpos->Require<ScaleTweener>();
  squeeze.SetEnabled(true);
  co_await Seconds(3);
  bad_heart->StartHeartBeat();
  Sounds().PlayHeartBeat();
  squeeze.SetEnabled(false);
  co_await Seconds(2);
  _manager->PlayFinishParticles(*target_);
  TongBack();
  co_await Seconds(1);
  _manager->EnableTool(5);
}

void HS_Tongs::TongBack() {
  ShowClosed(false);
  GoHome(0.3f);
  // Starts just after the 0.3 s trip home, so the two moves don't compete.
  SlideOut({.time = 0.3f, .delay = 0.31f, .ease = Ease::InBack});
}

}  // namespace heart
