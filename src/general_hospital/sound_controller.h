#pragma once

#include "shell/sound/sound_bank.h"

namespace general_hospital {

// The clips of one scene, played as they are asked for; no stored switch silences them.
class SoundController final : public shell::SoundBank {
 public:
  enum Clip {
    kRubbing, kSpray, kPlier, kBandage, kFinishParticle, kTrayCollision, kLaser, kDrop,
    kOintment, kInjectionInsert, kInjectionSuck, kTube, kStitch, kButtonTap, kSettingsButtonTap,
    kGoodJob, kShower, kGirlOuch, kPuchuk, kClipCount
  };

  void RubbingSound() { PlayClip(kRubbing); }
  void SpraySound() { PlayClip(kSpray); }
  void PlierSound() { PlayClip(kPlier); }
  void BandageSound() { PlayClip(kBandage); }
  void FinishParticleSound() { PlayClip(kFinishParticle); }
  void TrayCollisionSound() { PlayClip(kTrayCollision); }
  void LaserSound() { PlayClip(kLaser); }
  void DropSound() { PlayClip(kDrop); }
  void OintmentSound() { PlayClip(kOintment); }
  void InjectionInsertSound() { PlayClip(kInjectionInsert); }
  void InjectionSuckSound() { PlayClip(kInjectionSuck); }
  void TubeSound() { PlayClip(kTube); }
  void StitchSound() { PlayClip(kStitch); }
  void ButtonTap() { PlayClip(kButtonTap); }
  void SettingsButtonTap() { PlayClip(kSettingsButtonTap); }
  void GoodJobSound() { PlayClip(kGoodJob); }
  void ShowerSound() { PlayClip(kShower); }
  void GirlOuchSound() { PlayClip(kGirlOuch); }
  void PuchukSound() { PlayClip(kPuchuk); }

  // The laser's pause and stop: whatever the bank is sounding falls silent.
  void PauseAll();
  void StopAll();

  std::array<Source, kClipCount> sounds;

 private:
  void PlayClip(Clip clip) { Play(sounds[clip]); }
};

}  // namespace general_hospital
