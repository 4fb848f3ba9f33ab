/*
 * Puts a named method on each sound of the hub and the heart clinic, so that callers need not know
 * which switch it obeys. Most calls pass through SoundBank's PlayIfMusicOn or PlayIfEffectsOn,
 * which check the stored switch and skip an empty source. The two tunes are the exception in that
 * they exclude each other: starting one stops the other. Because the object survives scene loads,
 * its sources and whatever they are playing carry over, apart from looping effects, which the base
 * class stops at each load.
 */
#pragma once

#include "shell/sound/sound_bank.h"

namespace shell {

// The music and effects of the hub and the heart clinic. There is one for the whole run.
class SoundController final : public SoundBank {
 public:
  static constexpr const char* kHubMusic = "shell/hub_music";
  // Set by the first controller's OnCreate and empty until then. The hub's OnStart uses it
  // unchecked, so a controller must exist before that scene starts.
  static inline Ref<SoundController> _sc;

  // Takes over from whichever clinic was sounding, and has the hub's tune playing.
  void ResumeHub();
  // Changes the tune of the background music, which plays on if it was playing.
  void UseBgMusic(const Clip& tune);

  // These obey the music switch.
  void PlayBgMusic();
  // Stops the background tune even when the music switch is off. A menu tune that is already
  // playing goes on without a restart.
  void PlayMainMenuMusic();
  // For this and the next two, true starts the sound and false stops it. The switch is asked
  // first, so with music off neither value touches the source.
  void PlayTempIncrease(bool play) { PlayOrStopIfMusicOn(_tempIncrease, play); }
  void PlayClockTickTick(bool play) { PlayOrStopIfMusicOn(_clockTick, play); }
  void PlaySugerReding(bool play) { PlayOrStopIfMusicOn(_sugerRead, play); }
  // From here on the bank's own `music` switch decides, while the three above ask MusicIsOn. Both
  // read KEY_SOUND unless `music` is given another key.
  void PlayNeedleInLvl2() { PlayIfMusicOn(_lvl2Injection); }
  void PlayLvl1PipeIn() { PlayIfMusicOn(_lvl1PipeIn); }
  void PlayLvl1Pop() { PlayIfMusicOn(_lvl1Pop); }
  void PlaySugerCheck() { PlayIfMusicOn(_sugerCheck); }
  void BlowBalloon() { PlayIfMusicOn(_balloonBlow); }
  void PlayTempAlert() { PlayIfMusicOn(_tempAlert); }
  void ReleaseBalloon() { PlayIfMusicOn(_balloonRel); }
  void PlayClockFinish() { PlayIfMusicOn(_clockFinish); }
  void PlayLVL1Injection() { PlayIfMusicOn(_lvl1Injection); }
  void PlayLvl1PipeOut() { PlayIfMusicOn(_lvl1PipeOut); }
  void PlayEatingCapsule() { PlayIfMusicOn(_eatingCap); }
  void PlayTempSound() { PlayIfMusicOn(_tempSound); }
  void PlayBPMax() { PlayIfMusicOn(_bpMax); }
  void PlayStethoscopeFix() { PlayIfMusicOn(_stethoscopeFix); }

  // These obey the effects switch.
  void particlesEffect() { PlayIfEffectsOn(_particlesEffect); }
  // Uses a different source from PlayButtonTap and PlayWeldoneButtonTapSound, so the three can
  // carry different clips and overlap.
  void PlayButtonTapSound() { PlayIfEffectsOn(_BtnButtonTap); }
  void PlayBandageSound() { PlayIfEffectsOn(_bandageSound); }
  void PlayHeartBeat() { PlayIfEffectsOn(_heartbeat); }
  void PlayCharacterSelectionSound() { PlayIfEffectsOn(_characterSelection); }
  void PlayCottonBudrubbingSound() { PlayIfEffectsOn(_cottonBudRubbingSound); }
  void PlayMedicineSound() { PlayIfEffectsOn(_medicine); }
  // Ended by StopOxygenMaskSound. The scissors, the laser and the ambulance have such a partner
  // too.
  void PlayOxygenMaskSound() { PlayIfEffectsOn(_oxygenMask); }
  void PlayPopupWooshSound() { PlayIfEffectsOn(_popupWoosh); }
  void PlaySettingButtonClickedSound() { PlayIfEffectsOn(_settingsButtonClicked); }
  void PlayGoodJobSound() { PlayIfEffectsOn(_goodJob); }
  void PlayFinalDoneButtonSound() { PlayIfEffectsOn(_finalDoneButton); }
  void PlayScissorCuttingSound() { PlayIfEffectsOn(_scissorCutting); }
  void PlayInjectionInsertSound() { PlayIfEffectsOn(_injectionInsertSound); }
  void PlayPyodineSound() { PlayIfEffectsOn(_pyodine); }
  void PlayStitchesSound() { PlayIfEffectsOn(_stitchesSound); }
  void PlayWeldoneButtonTapSound() { PlayIfEffectsOn(_weldoneButtonTap); }
  void PlayToolBeginSound() { PlayIfEffectsOn(_toolbeginSound); }
  void PlayScrewTightSound() { PlayIfEffectsOn(_screwTight); }
  void PlayCollisionSound() { PlayIfEffectsOn(_collisionSound); }
  void PlayJhilriSound() { PlayIfEffectsOn(_jhilriwhoosh); }
  void PlayPlierCutSound() { PlayIfEffectsOn(_plierCut); }
  void PlayMetalSound() { PlayIfEffectsOn(_metalCollision); }
  void PlayLaserSound() { PlayIfEffectsOn(_laser); }
  void PlaySkinRemoveSound() { PlayIfEffectsOn(_skinremove); }
  void PlayToolFound() { PlayIfEffectsOn(_toolFound); }
  void PlayPopupDown() { PlayIfEffectsOn(_popupDown); }
  void PlayAlarm() { PlayIfEffectsOn(_alarmSound); }
  void PlayAmbulane() { PlayIfEffectsOn(_ambulancemoving); }
  void PlayAccident() { PlayIfEffectsOn(_accident); }
  void PlayButtonTap() { PlayIfEffectsOn(_playTap); }
  void PlayAmbSiren() { PlayIfEffectsOn(_ambSiren); }
  void PlaySpray() { PlayIfEffectsOn(_spray); }
  void PlayTweezerPick() { PlayIfEffectsOn(_tweezerPick); }

  // These obey neither.
  void ClickBP() { Play(bpClick); }
  // Leaves the stored switch alone, so the next PlayBgMusic can sound again.
  void StopBgMusic() { Stop(_bgMusic); }
  void StopMainMenuMusic() { Stop(_MainMenuBG); }
  // Stopping asks no switch, so a sound begun before the effects were turned off can still be
  // ended.
  void StopOxygenMaskSound() { Stop(_oxygenMask); }
  void StopScissorCuttingSound() { Stop(_scissorCutting); }
  void StopLaserSound() { Stop(_laser); }
  void StopAmbulance() { Stop(_ambulancemoving); }
  // Stores the music switch as off before stopping both tunes, so a later PlayBgMusic stays silent
  // until the switch is turned on.
  void DisableBgMusic();

  // ResumeHub, UseBgMusic and PlayMainMenuMusic use these without a check, so both must be filled
  // before those calls.
  Source _MainMenuBG, _bgMusic;
  // Any of these may stay empty, and its method then does nothing.
  Source _particlesEffect, _heartbeat, _BtnButtonTap, _bandageSound, _characterSelection,
      _cottonBudRubbingSound, _medicine, _oxygenMask, _popupWoosh, _settingsButtonClicked, _goodJob,
      _finalDoneButton, _scissorCutting, _injectionInsertSound, _pyodine, _stitchesSound,
      _weldoneButtonTap, _toolbeginSound, _screwTight, bpClick, _collisionSound, _jhilriwhoosh,
      _plierCut, _metalCollision, _laser, _skinremove, _toolFound, _popupDown, _alarmSound,
      _ambulancemoving, _accident, _playTap, _ambSiren, _spray, _tweezerPick, _tempSound,
      _stethoscopeFix, _bpMax, _eatingCap, _tempAlert, _tempIncrease, _lvl1Injection,
      _lvl2Injection, _clockTick, _clockFinish, _lvl1Pop, _balloonRel, _lvl1PipeIn, _lvl1PipeOut,
      _balloonBlow, _sugerCheck, _sugerRead;
  // The patient's voice, which the tools play and stop themselves.
  Source BreathWhenOxygen, GruntOnHeartCheck, Bp_Check_Emotions, onBpCheckWrong;

 private:
  void OnCreate() override;
  // Runs when TakeOver switches the node back on, so the background tune returns without a
  // separate call. It also stops the menu tune.
  void OnEnable() override { PlayBgMusic(); }
  void OnQuit() override;

  // Being static, it cannot read the bank's `music` member and asks the hub's switch directly.
  static void PlayOrStopIfMusicOn(const Source& source, bool play);
};

}  // namespace shell
