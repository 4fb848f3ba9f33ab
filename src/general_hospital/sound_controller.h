#pragma once

#include "shell/sound/sound_bank.h"

namespace general_hospital {

// The clips of one scene, played as they are asked for; no stored switch silences them.
class SoundController final : public shell::SoundBank {
 public:
  enum Clip {
    kRubbing,
    kSpray,
    kPlier,
    kBandage,
    kFinishParticle,
    kTrayCollision,
    kLaser,
    kDrop,
    kOintment,
    kInjectionInsert,
    kInjectionSuck,
    kTube,
    kStitch,
    kButtonTap,
    kSettingsButtonTap,
    kGoodJob,
    kShower,
    kGirlOuch,
    kPuchuk,
    kClipCount
  };

  void RubbingSound() { PlayClip(kRubbing); }
  void SpraySound() { PlayClip(kSpray); }
  void PlierSound() { PlayHurting(kPlier); }
  void BandageSound() { PlayClip(kBandage); }
  void FinishParticleSound() { PlayClip(kFinishParticle); }
  void TrayCollisionSound() { PlayClip(kTrayCollision); }
  void LaserSound() { PlayClip(kLaser); }
  void DropSound() { PlayClip(kDrop); }
  void OintmentSound() { PlayClip(kOintment); }
  // The soft cup and the mending strips are gentle: she does not wince at them.
  void InjectionInsertSound() { PlayClip(kInjectionInsert); }
  void InjectionSuckSound() { PlayClip(kInjectionSuck); }
  void TubeSound() { PlayClip(kTube); }
  void StitchSound() { PlayClip(kStitch); }
  void ButtonTap() { PlayClip(kButtonTap); }
  void SettingsButtonTap() { PlayClip(kSettingsButtonTap); }
  void GoodJobSound() { PlayClip(kGoodJob); }
  void ShowerSound() { PlayClip(kShower); }
  void GirlOuchSound() { PlayHurting(kGirlOuch); }
  // A spot dabbed open with a cotton bud is gentle too.
  void PuchukSound() { PlayClip(kPuchuk); }

  // The laser's pause and stop: whatever the bank is sounding falls silent.
  void PauseAll() { aud->Pause(); }
  void StopAll() { Stop(aud); }

  std::array<engine::Clip, kClipCount> sounds;
  // Raised with each clip of a step that hurts: a pull, a prick, a squeeze.
  engine::Event onHurt;
  // Every clip is a one-shot on it, so they overlap.
  Source aud;

 private:
  void PlayClip(Clip clip) { PlayShot(aud, sounds[clip]); }
  void PlayHurting(Clip clip) {
    PlayClip(clip);
    onHurt.Raise();
  }
};

}  // namespace general_hospital
