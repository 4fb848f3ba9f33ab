/*
 * Keeps one sound controller and switches the music, storing the choice under KEY_SOUND.
 */
#include "eye/common/sound_controller_eye.h"

#include "eye/common/keys.h"
#include "shell/singleton.h"

namespace eye {

void SoundController_Eye::OnCreate() { shell::KeepFirst(*this, instance); }

void SoundController_Eye::OnUpdate() {
  if (DebugKeyPressed('s')) DisableSFXsound();
  if (DebugKeyPressed('d')) EnableSFXsound();
}

void SoundController_Eye::ResumeMenuMusic() {
  STOP_GamePlayMusicSound();
  if (!_splashBackgroundMusicSound->IsPlaying()) PLAY_SplashBackgroundMusicSound();
}

void SoundController_Eye::DisableBgMusic() {
  // Both tunes are stopped, since this can be called from a menu or from a level.
  STOP_GamePlayMusicSound();
  STOP_SplashBackgroundMusicSound();
  MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, false);
}

void SoundController_Eye::EnableBgMusic() {
  // The setting is written first, because the tune starts through PlayIfMusicOn.
  MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, true);
  PLAY_GamePlayMusicSound();
}

}  // namespace eye
