#include "foot/surgeries/surgery4/bandage_tools.h"

#include "foot/shell/sound_controller_foot.h"
#include "foot/surgeries/common/kidney_dish.h"

namespace foot {

void G4ScissorScript::OnBeginDrag() { Sounds().FinishParticlesSound(Sounds()._happyString); }
void G4ScissorScript::OnEndDrag() { Sounds().FinishParticlesSound(Sounds()._happyString); }

void G4ScissorScript::OnContact(Node& other) {
  if (other.tag != "Bandage") return;
  SwitchCollider(other, false);
  Freeze();
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  LetGo();
  scissorInHand->SetParent(other);
  scissorInHand->SetLocalPosition({-40, -216, 0});
  Sounds().InjectionInsertSound();
  scissorInHand->SetLocalRotation({0, 0, 0});
  // The bandage is shown at half size: the scissor on it keeps nearly its own.
  scissorInHand->SetLocalScale({1.4f, 1.4f, 1});
  // The tray's scissor, unseen and locked, waits in its slot, clear of the placed one's handles.
  JumpHome();
  HintController::HintEnable(hintToDragScissor);
}

void G4DragScissorOnBandage::BeginDrag() {
  if (node().tag == shell::kNotMoveTag || imageToMove) return;
  imageToMove = node();
  SwitchBlades(true);
}

void G4DragScissorOnBandage::Drag() {
  if (node().tag == shell::kNotMoveTag || !imageToMove) return;
  const Vec3 place = node().LocalPosition();
  node().SetLocalPosition({place.x, place.y + 2.5f, 100});
  Sounds().ScissorCutSound();
  footBandage->SetFillAmount(footBandage->FillAmount() - 0.009f);
  if (footBandage->FillAmount() > 0) return;
  Sounds().PauseSound();
  node().tag = shell::kNotMoveTag;
  SwitchBlades(false);
  HintController::SwitchImage(*hint, false);
  scissorParent->SetLocalPosition(scissorScript->ItemPos);
  // From where it stopped cutting it glides home, growing to its own size again in the tray and
  // turning to lie there, blades to the left, as the tray's own picture shows it.
  node().SetParent(*scissorParent);
  MoveTo(node(), {0.7f, 0, 0}, Linear(kHomeSeconds));
  RotateTo(node(), {0, 0, 90}, Linear(kHomeSeconds));
  ScaleTo(node(), {1, 1, 1}, Linear(kHomeSeconds));
  gameManager->EnableParticle(Ref(footBandage->node()));
  Sounds().FinishParticlesSound("");
  StartRoutine(&G4DragScissorOnBandage::FinishTool);
}

void G4DragScissorOnBandage::EndDrag() {
  if (node().tag != shell::kNotMoveTag && imageToMove) {
    SwitchBlades(false);
    Sounds().PauseSound();
  }
  imageToMove = {};
}

void G4DragScissorOnBandage::SwitchBlades(bool on) {
  for (Node* blade : {scissor1.get(), scissor2.get()}) {
    auto& snip = blade->Require<RotationTweener>();
    snip.SetEnabled(on);
    if (on) snip.PlayForward();
  }
}

Routine G4DragScissorOnBandage::FinishTool() {
  // Home first, and only then put down as the tray's own picture shows it.
  co_await Seconds(kHomeSeconds);
  scissorParent->image().SetEnabled(true);
  scissor2->image().SetEnabled(false);
  scissor1->image().SetEnabled(false);
  // Put down, it lies in the basin as the tray's own picture shows it.
  node().image().SetEnabled(false);
  // It has no more to cut: it sinks into the basin at once.
  toolController->PutAway(0);
  co_await Seconds(1 - kHomeSeconds);
  toolController->ToolChange(scissorParent, clipper);
}

void ShadowUnder::OnLateUpdate() {
  const Vec3 middle = dish->LocalPosition();
  node().SetLocalPosition({middle.x + below.x, middle.y + below.y, 0});
  const auto* look = dish->Get<CanvasGroup>();
  node().image().color.a = look ? look->alpha : 1;
}

void BandageOpens::OnLateUpdate() {
  // The scissor's blades meet below the cap at first: the slit shows once they are on it, and
  // runs up with them.
  constexpr float kCutLength = 280, kBelowTheCap = 86, kSlitPicture = 194;
  const float cut = 1 - node().image().FillAmount();
  const float length = cut * kCutLength - kBelowTheCap;
  slit->SetActive(length > 1 && !open_);
  slit->SetLocalScale({1, std::max(length, 1.f) / kSlitPicture, 1});
  if (cut >= 1 && !open_) {
    open_ = true;
    StartRoutine(&BandageOpens::FallOpen);
  }
}

Routine BandageOpens::FallOpen() {
  constexpr float kOpening = 0.3f;
  ScaleTo(*look, {1.08f, 1.04f, 1}, {.time = kOpening, .ease = Ease::OutCubic, .local = true});
  look->image().CrossFadeAlpha(0, kOpening);
  co_await Seconds(kOpening);
  look->SetActive(false);
}

void ScrapsDishSlide::Apply(float t) {
  const Vec3 place = from + (to - from) * t;
  node().SetLocalPosition(place);
  constexpr float kLeanDegrees = 6;
  const float way = t - lastT_;
  if (std::abs(way) > 1e-4f) lean_ = (way > 0 ? -1.f : 1.f) * kLeanDegrees;
  node().SetLocalRotation({0, 0, lean_ * 4 * t * (1 - t)});
  lastT_ = t;
  // Unseen while wholly beyond the edge, whole once wholly over it.
  const float half = node().image().Size().x * node().LocalScale().x / 2;
  node().Require<CanvasGroup>().alpha = std::clamp((place.x + half - edge) / (2 * half), 0.f, 1.f);
}

void G4ClipperScript::ChangeImages() {
  // Carrying a piece, it keeps showing it, even back in the tray.
  if (!isPicked) SurgeryTool::ChangeImages();
}

void G4ClipperScript::PutDown() {
  Freeze();
  ShowHeldLook(false);
  MoveHome();
}

void G4ClipperScript::OnContact(Node& other) {
  if (other.tag != "TornBandage" || isPicked) return;
  isPicked = true;
  SwitchCollider(other, false);
  other.image().SetEnabled(false);
  other.ChildAt(0).image().SetEnabled(false);
  HintController::HintDisable(hints);
  if (other.name == "BandageFoot (1)") bandageNo = 1;
  if (other.name == "BandageFoot (2)") bandageNo = 2;
  if (bandageNo != 0) {
    clipperInHand->image().picture = tornBandages[bandageNo - 1];
    Sounds().PullOutObjectsSound();
  }
  clipperInHand->image().SetNativeSize();
  gameManager->EnableParticle(other);
  Sounds().FinishParticlesSound("");
  plate->PlayForward();
}

void G4PlateScript::OnTriggerBegin(Node& other) {
  if (other.tag != "Tweezer" || !clipperScript->isPicked) return;
  const int piece = clipperScript->bandageNo;
  if (piece == 1 || piece == 2) {
    banadagesOnPlate[piece - 1]->SetActive(true);
    Sounds().PlateObjectsSound();
    gameManager->EnableParticle(banadagesOnPlate[piece - 1]);
    Sounds().FinishParticlesSound("");
  }
  other.image().picture = normalClipper;
  clipperScript->isPicked = false;
  if (count-- != 1) return;
  clipperScript->PutDown();
  StartRoutine(&G4PlateScript::FinishTool);
}

Routine G4PlateScript::FinishTool() {
  // The empty clipper goes with the basin once the kidney dish has dropped into it.
  toolController->PutAway(1.1f);
  co_await Seconds(0.5f);
  node().Require<ScrapsDishSlide>().PlayReverse();
  co_await Seconds(1);
  toolController->ToolChange(clipperParent, fingerDish);
}

}  // namespace foot
