/*
 * Gives each of the clinic's sounds a source and a method that plays it. AddSoundController fills
 * the sources, and game code reaches the one instance through Sounds(). Tunes play through
 * PlayIfMusicOn and effects through PlayIfEffectsOn, so callers need not look at the settings
 * themselves. Stopping has no such condition.
 */
#pragma once

#include "shell/sound/sound_bank.h"

namespace eye {

// Every sound of the clinic. There is one for the whole run; the hub switches its node off.
class SoundController_Eye final : public shell::SoundBank {
 public:
  // Sounds() dereferences this, so code that may run before there is a controller tests it first,
  // as MusicBtnClick does.
  static inline Ref<SoundController_Eye> instance;

  // Starts this tune only: the menu's tune is left as it is.
  void PLAY_GamePlayMusicSound() { PlayIfMusicOn(_gameplayMusicSound); }
  void STOP_GamePlayMusicSound() { Stop(_gameplayMusicSound); }
  void PLAY_SplashBackgroundMusicSound() { PlayIfMusicOn(_splashBackgroundMusicSound); }
  void STOP_SplashBackgroundMusicSound() { Stop(_splashBackgroundMusicSound); }
  // Changes to the menu's tune, which runs on if it is playing already.
  void ResumeMenuMusic();
  // Stops both tunes and stores the setting as off, so that the choice outlasts the scene.
  void DisableBgMusic();
  // Starts the levels' tune even if the menu's was the one that DisableBgMusic stopped.
  void EnableBgMusic();

  void PLAY_BloodPressureSound() { PlayIfEffectsOn(_blood_PressureSound); }
  void PLAY_DoneEffectSound() { PlayIfEffectsOn(_doneEffectSound); }
  void PLAY_GoodJobWithChimeAndApplaudSound() {
    PlayIfEffectsOn(_goodJobWithChimeAndApplauseSound);
  }
  void PLAY_TweezerSound() { PlayIfEffectsOn(_tweezerSound); }
  void PLAY_HeartbeatsSound() { PlayIfEffectsOn(_heartbeatSound); }
  void PLAY_JoystickDetectSound() { PlayIfEffectsOn(_joystickDetectSound); }
  void PLAY_LaserSound() { PlayIfEffectsOn(_laserSound); }
  // The laser and the shower have a stop of their own, unlike the other effects here.
  void STOP_LaserSound() { Stop(_laserSound); }
  void PLAY_LensAttachSound() { PlayIfEffectsOn(_lenseAttachSound); }
  void PLAY_MomFeetTicklingSound() { PlayIfEffectsOn(_mom_Feet_TicklingSound); }
  void PLAY_NuhuhSound() { PlayIfEffectsOn(_nuhuhSound); }
  void PLAY_OuchFemaleSound() { PlayIfEffectsOn(_ouch_FemaleSound); }
  void PLAY_OuchMaleSound() { PlayIfEffectsOn(_ouch_MaleSound); }
  void PLAY_PopoutSound() { PlayIfEffectsOn(_popoutSound); }
  void PLAY_PopupSound() { PlayIfEffectsOn(_popupSound); }
  void PLAY_ShowerSound() { PlayIfEffectsOn(_showerSound); }
  void STOP_ShowerSound() { Stop(_showerSound); }
  void PLAY_TissueWipingSound() { PlayIfEffectsOn(_tissueWipingSound); }
  void PLAY_WeldoneSound() { PlayIfEffectsOn(_weldoneSound); }
  void PLAY_WireSnapSound() { PlayIfEffectsOn(_wire_SnapSound); }

  // A new sound needs a field here, its source in AddSoundController and a method that plays it.
  Source _blood_PressureSound, _doneEffectSound, _gameplayMusicSound,
      _goodJobWithChimeAndApplauseSound, _tweezerSound, _heartbeatSound, _joystickDetectSound,
      _laserSound, _lenseAttachSound, _mom_Feet_TicklingSound, _nuhuhSound, _ouch_FemaleSound,
      _ouch_MaleSound, _popoutSound, _popupSound, _showerSound, _splashBackgroundMusicSound,
      _tissueWipingSound, _weldoneSound, _wire_SnapSound;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

// Every scene that begins with ClinicCanvas has it, from the scene's first create on.
inline SoundController_Eye& Sounds() { return *SoundController_Eye::instance; }

}  // namespace eye
