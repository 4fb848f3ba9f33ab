/*
 * Runs the spray can over the smell clouds and the pulsing of each cloud. A contact locks the can,
 * moves it beside the cloud and starts one long routine, which sprays twice, clears the cloud and
 * sends the can home. That routine then either unlocks the can for the next cloud or hands over to
 * the next tool. A cloud pulses on its own until the spray sets its flag.
 */
#include "foot/surgeries/surgery2/spray_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void SmellAnimation::OnStart() {
  temp = node().image();
  StartRoutine(&SmellAnimation::SmellAlpha);
}

Routine SmellAnimation::SmellAlpha() {
  // The flag is read once a round, so the last fade can start up to a second after it is set.
  while (!isSmellFade) {
    co_await Seconds(0.5f);
    temp->CrossFadeAlpha(0.5f, 1);
    co_await Seconds(0.5f);
    temp->CrossFadeAlpha(1, 1);
  }
  temp->CrossFadeAlpha(0, 1);
}

SprayScript::SprayScript() { FinalPos = {7, -22, 0}; }

void SprayScript::OnContact(Node& other) {
  constexpr std::array<std::string_view, 3> kClouds{"Smell (1)", "Smell (2)", "Smell (3)"};
  const auto cloud = std::ranges::find(kClouds, other.name);
  if (cloud == kClouds.end()) return;
  LetGo();
  SprayCollision(other, sprayPositions[cloud - kClouds.begin()]);
  // The routine just started reads the count only after its waits, so it sees this cloud already
  // taken off: 0 after the third.
  --count;
}

void SprayScript::SprayCollision(Node& collidedObj, Vec3 sprayPos) {
  SwitchCollider(collidedObj, false);
  SwitchTrigger(false);
  Freeze();
  MoveTo(node(), sprayPos, Linear(kHomeSeconds));
  HintController::HintDisable(hints);
  node().Require<RotationTweener>().PlayForward();
  StartRoutine(&SprayScript::SprayAnimation, Ref(collidedObj));
}

Routine SprayScript::SprayAnimation(Ref<Node> coll) {
  co_await Seconds(0.5f);
  for (int burst = 0; burst < 2; ++burst) {
    // A press and release take one second, as long as the wait below, so the presses do not
    // overlap.
    StartRoutine(&SprayScript::NozzleAnimation);
    sprayParticle->Play();
    Sounds().SpraySound();
    co_await Seconds(1);
  }
  // The can stops puffing before it goes back into the basin.
  sprayParticle->Stop();
  gameManager->EnableParticle(Vec3{120, 135, -100}, coll);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  co_await Seconds(0.4f);
  coll->ChildAt(0).image().SetEnabled(false);
  coll->ChildAt(1).Require<Particles>().Play();
  coll->ChildAt(1).Require<PositionTweener>().PlayForward();
  coll->Require<SmellAnimation>().SetBoolTrue();
  co_await Seconds(1);
  node().Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.5f);
  MoveHome();
  // While the can settles, the next cloud's ring already shows where it goes next.
  if (count != 0) HintController::HintEnable(hints);
  StartRoutine(count != 0 ? &SprayScript::TagChange : &SprayScript::FinishTool);
}

Routine SprayScript::NozzleAnimation() {
  auto& press = cap->Require<PositionTweener>();
  press.PlayForward();
  co_await Seconds(0.5f);
  press.PlayReverse();
  co_await Seconds(0.5f);
}

Routine SprayScript::TagChange() {
  co_await Seconds(1.2f);
  Unfreeze();
  SwitchTrigger(true);
}

Routine SprayScript::FinishTool() {
  Freeze();
  MoveHome();
  co_await Seconds(1);
  HandOver(*tweezer);
}

}  // namespace foot
