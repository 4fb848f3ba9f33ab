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
  MoveTo(node(), kScanStart, Linear(kHomeSeconds));
  lookRests_.clear();
  for (const Ref<Node>& look : looks) lookRests_.push_back(look->LocalPosition());
  StartRoutine(&G3XrayScript::ScanningAnimation);
}

void G3XrayScript::Glide(float up, float seconds) {
  for (std::size_t i = 0; i < looks.size() && i < lookRests_.size(); ++i) {
    MoveTo(*looks[i], lookRests_[i] + Vec3{0, up, 0},
           {.time = seconds, .ease = Ease::InOutSine, .local = true});
  }
}

Routine G3XrayScript::ScanningAnimation() {
  constexpr float kSweepSeconds = 2;
  // Up the sole over the first sweep, its beam showing the bones as it passes; back down to the
  // ankle over the second, past the break without stopping on it.
  co_await Seconds(kHomeSeconds);
  beam->image().SetEnabled(true);
  beam->image().CrossFadeAlpha(1, 0.2f);
  if (count == 2) bone->CrossFadeAlpha(1, 0.3f);
  Sounds().XraySound();
  Glide(count == 2 ? kSweepHeight : 0, kSweepSeconds);
  co_await Seconds(kSweepSeconds);
  if (count-- != 1) {
    StartRoutine(&G3XrayScript::ScanningAnimation);
    co_return;
  }
  Sounds().PauseSound();
  beam->image().CrossFadeAlpha(0, 0.4f);
  co_await Seconds(0.5f);
  StartRoutine(&G3XrayScript::ShowTheBreak);
}

Routine G3XrayScript::ShowTheBreak() {
  // The scanner waits at the heel, clear of the break, which flashes where the bone is broken,
  // before it goes home.
  if (breakFlash) {
    breakFlash->SetActive(true);
    breakFlash->Require<ScaleTweener>().PlayForward();
  }
  co_await Seconds(1.5f);
  if (breakFlash) breakFlash->SetActive(false);
  gameManager->EnableParticle(foot);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  Freeze();
  MoveTo(node(), {0, 53, 0}, Linear(kHomeSeconds));
  // The scanner's work is done: it goes with the basin before the way on shows.
  toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
  co_await Seconds(1);
  ScaleTo(*nextButton, Vec3{kNextSize, kNextSize, 1},
          {.time = 1, .ease = Ease::Spring, .local = true});
  Sounds().InjectionInsertSound();
  co_await Seconds(1);
}

void G3XrayScript::ProceedClick(int /*unused*/) {
  if (leaving_) return;
  leaving_ = true;
  Sounds().TapOnWoundSound();
  StartRoutine(&G3XrayScript::LeaveForTheOperation);
}

// The x-ray fades away and the scanner sinks into the basin, so that the operation, on the same
// foot in the same room with an empty basin, goes on from what is on the screen.
Routine G3XrayScript::LeaveForTheOperation() {
  ScaleTo(*nextButton, Vec3{0, 0, 0}, {.time = 0.3f, .ease = Ease::InCubic, .local = true});
  toolController->TrayReverseAnimation();
  // A line of light runs down the foot, the skin showing again above it, so that the foot is never
  // seen drained pale nor through a muddy mix of the film and the skin; the patient dozes off
  // meanwhile, so that the operation opens on him asleep.
  constexpr float kClearing = 0.4f;
  clearingLine->SetActive(true);
  MoveTo(*clearingLine, clearedAt, {.time = kClearing, .ease = Ease::InOutSine, .local = true});
  co_await Seconds(kClearing);
  bone->CrossFadeAlpha(0, 0);
  clearingLine->image().CrossFadeAlpha(0, 0.15f);
  co_await Seconds(0.7f - kClearing);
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
  Wince();
  knifeInHand->SetParent(other);
  Sounds().InjectionInsertSound();
  Sounds().FinishParticlesSound(Sounds()._sadString);
  knifeInHand->SetLocalRotation({0, 0, 0});
  MoveTo(*knifeInHand, {-88, -100, 0}, Linear(0.5f));
  MoveHome();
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
  // Home to lie in the basin where the tray's knife lay.
  RotateTo(node(), {0, 0, -80}, Linear(kHomeSeconds));
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  // The stars burst on the cut that was made.
  gameManager->EnableParticle(Ref(cut->node()));
  Sounds().FinishParticlesSound("");
  StartRoutine(&G3KnifeDragOnCut::FinishTool);
}

Routine G3KnifeDragOnCut::FinishTool() {
  guideLine->CrossFadeAlpha(0, 0);
  // The cut is made: the knife goes away with the basin once home in it.
  toolController->PutAway(kHomeSeconds);
  co_await Seconds(1);
  toolController->ToolChange(node(), forceps);
}

}  // namespace foot
