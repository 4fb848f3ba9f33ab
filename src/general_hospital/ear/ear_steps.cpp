/*
 * Runs the ear's steps from the cotton bud to the ice pack as trigger handlers on nodes that the
 * player brings together. Progress is kept mostly in the alpha of what is being treated: the bud
 * and the tissue lower it at each new contact, the laser and the spray at each update while
 * contact lasts, and the ice pack on a repeating call. The needle counts stitches instead, and the
 * tube plays a timed routine after one touch. Each step but the last ends by asking the manager
 * for the next tool, so each guards its ending against running twice.
 */
#include "general_hospital/ear/ear_steps.h"

#include "general_hospital/ear/ear_places.h"

#include "general_hospital/keys.h"
#include "general_hospital/selection_manager.h"

namespace general_hospital {
namespace {

// Taken off at each update in contact, so a fully opaque spot or patch lasts about 200 updates (1
// / 0.005).
constexpr float kBurnStep = 0.005f;

}  // namespace

void EarBudCollision::OnCreate() {
  Step::OnCreate();
  if (!_ItemsDrag) _ItemsDrag = node().Get<ItemsDrag>();
}

// A rub counts on entry only, so the bud has to leave the dirt and come back; from full alpha that
// takes about 20 rubs of 0.05.
void EarBudCollision::OnTriggerBegin(Node& other) {
  if (other.name != "CottonBudDirt") return;
  sounds().RubbingSound();
  AddAlpha(*dirt, -0.05f);
  if (waxOnBud) AddAlpha(*waxOnBud, 0.05f);
  if (AlphaOf(*dirt) > 0) return;
  // There is no done flag here: switching off the dirt's trigger is what keeps the ending from
  // coming again.
  other.Require<Collider>().SetEnabled(false);
  manager().ShowHint(2, false);
  // The used bud goes back into the jar as it is, waxy.
  if (usedJar) _ItemsDrag->jar = *usedJar;
  _ItemsDrag->CottonBudEndDrag(2);
  Sparkle(other, {0, 0, -90});
  // The jar stays in the tray until the used bud is back in it, and then leaves with the tray.
  manager().ActiveEarLaser();
}

void EarBudCollision::OnLateUpdate() {
  if (waxOnBud && _ItemsDrag) {
    waxOnBud->image().SetEnabled(node().image().picture == _ItemsDrag->cottonBud);
  }
}

// This sits on the spot, not on the laser: `node()` is what fades, and `laser` is the tool that
// touches it.
void EarLaserCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Laser") return;
  isEnter = true;
  laser->image().picture = openLaser;
  sounds().LaserSound();
}

void EarLaserCollision::OnTriggerEnd(Node& other) {
  if (other.name != "Laser") return;
  isEnter = false;
  laser->image().picture = closeLaser;
  sounds().PauseAll();
}

void EarLaserCollision::OnUpdate() {
  if (!isEnter || done_) return;
  laser->image().picture = RandomInt(0, 2) == 1 ? openLaser : closeLaser;
  AddAlpha(node(), -kBurnStep);
  if (AlphaOf(node()) > 0) return;
  // The laser stays on the spot until its move home carries it off: the end comes once.
  done_ = true;
  laser->tag = shell::kNotMoveTag;
  MoveTo(*laser, {0, 0, 0}, Evenly(0.5f));
  sounds().StopAll();
  manager().ActiveEarTube(3);
  StartRoutine(&EarLaserCollision::ParticleEnable);
}

// Hides the base routine of the same name: it places the sparkle on the spot first, then hands
// over to the base after the wait.
Routine EarLaserCollision::ParticleEnable() {
  PlaceSparkle(node(), {0, 0, -90});
  co_await Seconds(0.6f);
  Step::ParticleEnable();
}

void EarTubeCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || node().tag == shell::kNotMoveTag) return;
  manager().ShowHint(4, false);
  Freeze();
  // For the cut at {23, 228} the canvas place is {26.4, 178.4}, in the tray's frame {26.4, 698.4},
  // and with the offset {-146.6, 492.4}.
  SwitchOwnTrigger(false);
  // Mirrored, its nozzle on the cut from below and left of it.
  MoveTo(node(), ear::AtWork(ear::kCut, {-173, -206}), Evenly(0.5f));
  StartRoutine(&EarTubeCollision::TubeAnim, Ref(other));
}

Routine EarTubeCollision::TubeAnim(Ref<Node> cut) {
  // Longer than the 0.5 second move, so the tube is in place before its picture changes.
  co_await Seconds(0.7f);
  node().image().picture = tube[1];
  co_await Seconds(0.7f);
  node().image().picture = tube[0];
  sounds().TubeSound();
  ScaleTo(*tubePaste, Uniform(0.6f), {.time = 1, .ease = Ease::OutBack, .local = true});
  co_await Seconds(1.5f);
  tubePaste->Require<Image>().CrossFadeAlpha(0, 3);
  if (soothedLook) cut->image().picture = *soothedLook;
  // The negative x keeps the tube mirrored while it shrinks to half size.
  node().SetLocalScale({-0.5f, 0.5f, 0.5f});
  MoveTo(node(), {0, 20, 0}, Evenly(0.5f));
  Sparkle(*cut, {0, 0, -90});
  manager().ActiveEarSpray();
}

void EarSprayCollision::OnStart() {
  for (const auto& water : waters) water->Require<Image>().CrossFadeAlpha(0, 0.01f);
}

void EarSprayCollision::OnTriggerBegin(Node& other) {
  if (other.name != "SprayDirt") return;
  audioShower->Play();
  isEnter = true;
  waterSpray->Play();
}

void EarSprayCollision::OnTriggerEnd(Node& other) {
  if (other.name != "SprayDirt") return;
  audioShower->Stop();
  isEnter = false;
  waterSpray->Stop();
}

void EarSprayCollision::OnUpdate() {
  if (!isEnter || done_) return;
  AddAlpha(*sprayDirt, -kBurnStep);
  if (AlphaOf(*sprayDirt) > 0) return;
  done_ = true;
  manager().ShowHint(5, false);
  // Its jet goes with it: no puff is left hanging where it worked.
  waterSpray->Stop();
  waterSpray->Clear();
  node().SetLocalScale(Uniform(0.8f));
  MoveTo(node(), {0, 0, 0}, Evenly(0.25f));
  StartRoutine(&EarSprayCollision::ParticleEnable);
  manager().ActiveEarTissue();
}

// The drops start to show 1.8 seconds after the patch is gone, though the tissue has been asked
// for already.
Routine EarSprayCollision::ParticleEnable() {
  PlaceSparkle(*sprayDirt, {0, 0, -90});
  co_await Seconds(0.8f);
  Step::ParticleEnable();
  co_await Seconds(1);
  for (const auto& water : waters) water->Require<Image>().CrossFadeAlpha(1, 0.5f);
}

void EarWaterCollision::OnTriggerBegin(Node& other) {
  // Twelve letters and one digit, so just "SplashTissue1" to "SplashTissue3" pass.
  const bool water = other.name.size() == 13 && other.name.starts_with("SplashTissue") &&
                     other.name.back() >= '1' && other.name.back() <= '3';
  if (!water || done_) return;
  sounds().RubbingSound();
  wiping_ = other;
  AddAlpha(other, -0.1f);
  AddAlpha(*waterTissue, 0.01f);
  if (AlphaOf(other) <= 0) other.SetActive(false);
  // One dry drop is not enough: the step goes on until no drop has alpha left.
  if (std::ranges::any_of(waters, [](const Ref<Node>& each) { return AlphaOf(*each) > 0; })) return;
  done_ = true;
  Freeze();
  node().SetLocalPosition({0, 20, 0});
  node().SetLocalScale(Uniform(0.5f));
  manager().ActiveEarNeedle();
  Sparkle(*splash, {0, 0, -90});
}

// While the tissue dries a drop, the ring is on that drop; once it is dry, on those left.
void EarWaterCollision::OnUpdate() {
  // Until a first drop is wiped, or while the tissue is not held, the rings are left as they are.
  const auto* drag = node().Get<shell::DragTool>();
  if (done_ || !wiping_ || !drag || !drag->IsHeld()) return;
  const bool onOne = wiping_->IsActive();
  for (std::size_t i = 0; i < waters.size(); ++i) {
    if (!rings[i]) continue;
    const bool left = waters[i]->IsActive();
    rings[i]->Require<Image>().SetEnabled(left && (!onOne || waters[i] == wiping_));
  }
}

void EarNeedleCollision::OnTriggerBegin(Node& other) {
  // The count also bounds the index into `stitches`; a fourth touch must not get past here.
  if (other.name != "Cut" || stitchNo >= 3) return;
  stitches[stitchNo]->SetEnabled(true);
  sounds().StitchSound();
  if (++stitchNo < 3) return;
  Freeze();
  manager().ShowHint(10, false);
  if (mendedLook) other.image().picture = *mendedLook;
  other.Require<Collider>().SetEnabled(false);
  node().SetLocalScale(Uniform(1));
  MoveTo(node(), {0, 28, 0}, Evenly(0.6f));
  Sparkle(other, {0, 0, -90});
  manager().ActiveEarIce();
}

void EarIceCollision::OnTriggerBegin(Node& other) {
  if (other.name != "IceInjury" || node().tag == shell::kNotMoveTag) return;
  SwitchOwnTrigger(false);
  Freeze();
  MoveTo(node(), ear::AtWork(ear::kLobe), Evenly(0.6f));  // on the lobe
  manager().ShowHint(9, false);
  // At 0.05 a call, full redness takes about 20 calls, some ten seconds.
  CallEvery(0.5f, 0.5f, &EarIceCollision::ActiveParticle);
}

void EarIceCollision::ActiveParticle() {
  AddAlpha(*redness, -0.05f);
  // The swelling shrinks round the pack as it pales, and the pack presses at every chill, so that
  // the long cooling shows.
  redness->SetLocalScale(Uniform(0.55f + 0.45f * std::max(AlphaOf(*redness), 0.f)));
  PunchScale(node(), Uniform(0.08f), {.time = 0.3f});
  smoke->Play();
  if (AlphaOf(*redness) > 0) return;
  // Without this the call would keep coming and run the whole ending again every half second.
  CancelCall(&EarIceCollision::ActiveParticle);
  smoke->Stop();
  node().SetLocalScale(Uniform(0.5f));
  node().SetLocalPosition({0, 0, 0});
  manager().TrayAnim(9);
  Sparkle(*redness, {0, 0, -90});
  StartRoutine(&EarIceCollision::SurgeryComplete);
  // The key counts from one: patient 0 is saved as "Surgery1".
  MyUtils::SetInt(fmt::format("Surgery{}", SelectionManager::patientNo + 1), 1);
  onHealed.Raise();
}

}  // namespace general_hospital
