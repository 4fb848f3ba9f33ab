#pragma once

#include "shell/sound/sound_bank.h"

namespace foot::tool_dirt {

// Every sound of the tool-and-dirt levels, kept once for the whole run. The effects obey
// "SFXSound_Key" and the music "BGSound_Key", both 1 for on.
class SoundControllerScript final : public shell::SoundBank {
 public:
  static inline Ref<SoundControllerScript> SoundController_Foot;

  SoundControllerScript();

  bool SFX_Sound() const;
  bool BG_Sound() const;

  void Play_Suck() { PlayIfEffectsOn(audio_Suck); }
  void Stop_Suck() { Stop(audio_Suck); }
  void Play_Soap() { Play(soapRub); }
  void Play_InjectionInsert() { PlayIfEffectsOn(audio_InjectionInsert); }
  void Stop_InjectionInsert() { Stop(audio_InjectionInsert); }
  void Play_Bandage() { PlayIfEffectsOn(audio_Bandage); }
  void Stop_Bandage() { Stop(audio_Bandage); }
  void Buzzer() { Play(audio_Buzzer); }
  void Play_CottonRub() { PlayIfEffectsOn(audio_CottonRub); }
  void Stop_CottonRub() { Stop(audio_CottonRub); }
  void Play_Laser() { PlayIfEffectsOn(audio_Laser); }
  void Stop_Laser() { Stop(audio_Laser); }
  void Play_Spray() { PlayIfEffectsOn(audio_Spray); }
  void Stop_Spray() { Stop(audio_Spray); }
  void Play_KillingGerms() { PlayIfEffectsOn(audio_KillingGerms); }
  void Stop_KillingGerms() { Stop(audio_KillingGerms); }
  void Play_Gel() { PlayIfEffectsOn(audio_Gel); }
  void Stop_Gel() { Stop(audio_Gel); }
  void Play_CatchingBugs() { PlayIfEffectsOn(audio_CatchingBugs); }
  void Stop_CatchingBugs() { Stop(audio_CatchingBugs); }
  void Play_Scratch() { PlayIfEffectsOn(audio_Scratch); }
  void Stop_Scratch() { Stop(audio_Scratch); }
  void Play_Shower() { PlayIfEffectsOn(audio_Shower); }
  void Stop_Shower() { Stop(audio_Shower); }
  void Play_Tweezer() { PlayIfEffectsOn(audio_Tweezer); }
  void Stop_Tweezer() { Stop(audio_Tweezer); }
  void Play_Bubbles() { PlayIfEffectsOn(audio_Bubbles); }
  void Stop_Bubbles() { Stop(audio_Bubbles); }
  void Play_Cracker() { PlayIfEffectsOn(audio_Cracker); }
  void Stop_Cracker() { Stop(audio_Cracker); }
  void Play_Machine() { PlayIfEffectsOn(audio_Machine); }
  void Stop_Machine() { Stop(audio_Machine); }
  void Play_Ice() { PlayIfEffectsOn(audio_Ice); }
  void Stop_Ice() { Stop(audio_Ice); }
  void Stop_FinishParticle() { Stop(audio_FinishParticle); }
  void Play_XRay() { PlayIfEffectsOn(audio_XRay); }
  void Stop_XRay() { Stop(audio_XRay); }
  void Play_BoneTweezer() { PlayIfEffectsOn(audio_BoneTweezer); }
  void Stop_BoneTweezer() { Stop(audio_BoneTweezer); }
  void Play_Screw() { PlayIfEffectsOn(audio_Screw); }
  void Stop_Screw() { Stop(audio_Screw); }
  void Play_ScrewDriver() { PlayIfEffectsOn(audio_ScrewDriver); }
  void Stop_ScrewDriver() { Stop(audio_ScrewDriver); }
  void Play_BonePlate() { PlayIfEffectsOn(audio_BonePlate); }
  void Stop_BonePlate() { Stop(audio_BonePlate); }
  void Play_GoodJob() { PlayIfEffectsOn(audio_GoodJob); }
  void Stop_GoodJob() { Stop(audio_GoodJob); }
  void Play_ButtonTap() { PlayIfEffectsOn(audio_ButtonTap); }
  void Stop_ButtonTap() { Stop(audio_ButtonTap); }
  // The music, despite the name; the settings bars' music button starts it with this.
  void Play_Laser_Tool();
  void Stop_BG() { Stop(audio_BG); }

  // The voices ignore both switches, and the women's and men's lines are one source.
  void PlayLvlCompVocalFeMale() { Play(lvlCompVocal); }
  void PlayLvlCompVocalMale() { Play(lvlCompVocal); }
  void PlayGermsVocalFeMale() { Play(germsVocal); }
  void PlayGermsVocalMale() { Play(germsVocal); }
  void PlayLaserVocalMale() { Play(lazerVocal); }
  void PlayLaserVocalFeMale() { Play(lazerVocal); }
  void PlayInjVocalFeMale() { Play(injectionVocal); }
  void PlayInjVocalMale() { Play(injectionVocal); }

  void Enable_BG();
  void Disable_BG();
  void Enable_SFXSound();
  void Disable_SFXSound();

  // A happy clip for `_happyString` and for anything but `_sadString`, which gets a sad one.
  void Play_FinishParticle(const std::string& Emoation);
  void FinishParticlesSound(const std::string& Emoation);

  Source audio_BG;
  Source audio_Suck, soapRub, audio_InjectionInsert, audio_Bandage, audio_Buzzer, audio_CottonRub,
      audio_Laser, audio_Spray, audio_KillingGerms, audio_Gel, audio_ScrewDriver,
      audio_CatchingBugs, audio_Machine, audio_Scratch, audio_Shower, audio_Tweezer, audio_Bubbles,
      audio_Cracker, audio_Ice, audio_FinishParticle, audio_XRay, audio_Screw, audio_BonePlate,
      audio_GoodJob, audio_ButtonTap;
  Source lvlCompVocal, germsVocal, lazerVocal, injectionVocal;
  Source audio_BoneTweezer;
  Source audioSourceForContinousSounds;
  std::vector<Clip> _happySound, _sadSound;
  std::string _happyString = "Happy", _sadString = "Sad";

  // Whether a scene is one of these levels, where the music plays.
  static bool IsLevelScene(std::string_view scene);

 private:
  void OnCreate() override;
  void OnStart() override;
  void FollowScene();
  void PlayFinishClip(const std::string& emotion);
};

// Does `act` when the controller is kept, as every caller does.
template <class Act>
void WithSound(Act act) {
  if (auto& sound = SoundControllerScript::SoundController_Foot) act(*sound);
}

}  // namespace foot::tool_dirt
