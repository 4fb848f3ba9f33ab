/*
 * Burns the germs in the close-up, then closes it. Contacts record which germ is under the
 * machine, and letting go forgets it. The update of each frame aims the ray and pales that germ
 * and, once it is half gone, counts it and leaves the rest to a fade and a routine. When the count
 * reaches zero, one closing routine sends the machine home, shrinks the panel, lifts the shade and
 * hands over to the stapler.
 */
#include "foot/surgeries/surgery1/pimple_machine_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

PimpleMachineScript::PimpleMachineScript() { FinalPos = {0, 151, 0}; }

void PimpleMachineScript::ShowLight(bool on) {
  lightOn->SetActive(on);
  laser->SetActive(on);
}

void PimpleMachineScript::OnBeginDrag() {
  image().picture = laserMachine[0];
  ShowLight(true);
}

void PimpleMachineScript::OnEndDrag() {
  if (isInsect) insect = {};
  isInsect = false;
  Sounds().PauseSound();
  image().picture = laserMachine[1];
  ShowLight(false);
}

void PimpleMachineScript::OnContact(Node& other) {
  if (other.tag != "Insect") return;
  insect = other;
  isInsect = true;
  Sounds().LaserSound();
}

void PimpleMachineScript::OnContactEnd(Node& other) {
  if (other.tag != "Insect") return;
  insect = {};
  isInsect = false;
  Sounds().PauseSound();
}

void PimpleMachineScript::AimAtTheGerm() {
  const bool aiming = isInsect && insect && IsHeld();
  if (!zap) return;
  zap->SetActive(aiming);
  // The plain beam comes back only while the light is on, so a machine laid down stays dark.
  if (lightOn->IsActive()) laser->SetActive(!aiming);
  if (!aiming) return;
  const Vec3 germ = node().WorldToLocal(insect->LocalToWorld(Vec3{0, 0, 0}));
  const float reach = std::max(std::hypot(germ.x, germ.y), 1.f);
  // Unturned, the ray points down, hence the 90. A germ 200 straight above gives 90 + 90 = 180,
  // which turns the ray up, with a scale of 2 and the glow at -200.
  zap->SetLocalRotation({0, 0, glm::degrees(std::atan2(germ.y, germ.x)) + 90});
  ray->SetLocalScale({1, reach / 100, 1});
  spot->SetLocalPosition({0, -reach, 0});
}

void PimpleMachineScript::OnUpdate() {
  AimAtTheGerm();
  if (isInsect && insect) {
    StartRoutine(&PimpleMachineScript::LaserOnOff);
    LowerAlpha(*insect, 0.01f);
    if (AlphaOf(*insect) <= 0.5f) {
      // Kept apart from the field, which is cleared when the contact ends.
      Ref<Node> burnt = insect;
      burnt->image().CrossFadeAlpha(0, 0.5f);
      Sounds().PauseSound();
      StartRoutine(&PimpleMachineScript::ParticleEnable, burnt);
      SwitchCollider(*burnt, false);  // ends the contact at once, so it counts once
      if (--count == 0) allInsectKilled = true;
    }
  }
  if (allInsectKilled) {
    allInsectKilled = false;
    Sounds().PauseSound();
    StartRoutine(&PimpleMachineScript::FinishTool);
  }
}

Routine PimpleMachineScript::LaserOnOff() {
  Image& beam = laser->image();
  const int flickers = RandomInt(1, 3);
  for (int i = 0; i < flickers; ++i) {
    if (i > 0) co_await Seconds(0.1f);
    beam.SetEnabled(false);
    co_await Seconds(0.1f);
    beam.SetEnabled(true);
  }
}

Routine PimpleMachineScript::ParticleEnable(Ref<Node> other) {
  other->ChildAt(0).image().SetEnabled(false);
  co_await Seconds(0.2f);
  gameManager->EnableParticle(other);
  Sounds().FinishParticlesSound("");
}

Routine PimpleMachineScript::FinishTool() {
  co_await Seconds(1);
  Freeze();
  image().picture = laserMachine[1];
  ShowLight(false);
  MoveHome();
  toolController->PutAway(kHomeSeconds);
  co_await Seconds(0.4f);
  zoomScreen->Require<ScaleTweener>().PlayReverse();
  if (shrinksOnto) {
    // Takes its time from the panel's tweener, so that the slide and the shrinking end together.
    MoveTo(*zoomScreen->Parent(), *shrinksOnto,
           {.time = zoomScreen->Require<ScaleTweener>().options.time,
            .ease = Ease::Linear,
            .local = true});
  }
  Sounds().ZoomPanelScaleSound();
  // The shade lifts only once the close-up has shrunk away, so that the lens is never seen over
  // the bright foot.
  co_await Seconds(0.5f);
  Image& shade = blackImage->image();
  shade.CrossFadeAlpha(0, 0.3f);
  co_await Seconds(0.3f);
  blackImage->SetActive(false);
  // Made opaque again while hidden, ready for the next time it is shown.
  shade.CrossFadeAlpha(1, 0);
  co_await Seconds(0.2f);
  HandOver(*stapler);
}

}  // namespace foot
