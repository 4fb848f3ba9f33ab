#pragma once

#include "shell/sound/sound_bank.h"

namespace foot {

// Every sound of the clinic's surgeries and its screens. Each scene has its own; the one that
// started last plays for everybody. A continuous source plays one clip at a time, each new one
// cutting the last; the one-shot source lets its clips overlap.
class SoundController_Foot final : public shell::SoundBank {
 public:
  static inline Ref<SoundController_Foot> _soundController_FootTeskar;

  void IceBarSound() { OneShot(0); }
  void ZoomPanelScaleSound() { Continuous(0); }
  void InjectionSuckSound() { Continuous(3); }
  void ShowerSound();
  void RubbingSound() { Continuous(5); }
  void PullOutObjectsSound() { Continuous(6); }
  void ScrewPlacingSound() { Continuous(6); }
  void PlateObjectsSound() { Continuous(7); }
  void PlateSound() { Continuous(7); }
  void TubeSound() { Continuous(9); }
  void SuckSound() { Continuous(10); }
  void TapOnWoundSound() { Continuous(11); }
  void LaserSound() { Continuous(12); }
  void StitchesSound() { OneShot(13); }
  void BandageSound() { OneShot(14); }
  void OintmentSound() { OneShot(15); }
  void SpraySound() { OneShot(16); }
  void DropSound() { OneShot(17); }
  void XraySound() { Continuous(18); }
  void BoneClickSound() { Continuous(19); }
  void DrillSound() { Continuous(20); }
  void ScissorCutSound() { Continuous(21); }
  void GoodJobSound() { Continuous(22); }
  void InjectionInsertSound() { PlayContinuous(AnyOf(_sadSound)); }
  void TapAndNailOutSound() { PlayContinuous(AnyOf(_sadSound)); }
  // A happy voice unless `Emoation` names the sad ones.
  void FinishParticlesSound(const std::string& Emoation);
  void PauseSound();

  // Follows the stored switch.
  void PlayMusic();
  void PauseMusic();

  std::vector<Clip> sounds;  // by index; 1, 2 and 8 are never played
  std::vector<Clip> _happySound, _sadSound;
  std::string _happyString = "Happy", _sadString = "Sad";
  Source audioSource, audioSourceForContinousSounds, audioSourceForBgMusic;
  Ref<Node> SoundController_heart;

 private:
  void OnStart() override;
  void OneShot(int index);
  void Continuous(int index) { PlayContinuous(sounds.at(index)); }
  void PlayContinuous(const Clip& clip);
  static Clip AnyOf(const std::vector<Clip>& clips);
};

inline SoundController_Foot& Sounds() { return *SoundController_Foot::_soundController_FootTeskar; }

}  // namespace foot
