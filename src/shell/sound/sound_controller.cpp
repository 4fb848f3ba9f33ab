/*
 * Keeps one controller for the whole run and sees that the hub tune and the main menu tune replace
 * each other.
 */
#include "shell/sound/sound_controller.h"

#include "shell/keys.h"
#include "shell/singleton.h"

namespace shell {

void SoundController::OnCreate() { KeepFirst(*this, _sc); }

void SoundController::OnQuit() { MyUtils::SetString(MyConstants::OWN_ADS_PREF, "quit"); }

void SoundController::ResumeHub() {
  // The tune is set before TakeOver, because enabling the node starts whatever clip is in place.
  UseBgMusic(kHubMusic);
  TakeOver();
  if (!_bgMusic->IsPlaying()) PlayBgMusic();
}

void SoundController::UseBgMusic(const Clip& tune) {
  // Asking for the tune already set must not restart it.
  if (_bgMusic->clip == tune) return;
  _bgMusic->clip = tune;
  if (_bgMusic->IsPlaying()) _bgMusic->Play();
}

void SoundController::PlayBgMusic() {
  Stop(_MainMenuBG);
  PlayIfMusicOn(_bgMusic);
}

void SoundController::PlayMainMenuMusic() {
  Stop(_bgMusic);
  if (!_MainMenuBG->IsPlaying()) PlayIfMusicOn(_MainMenuBG);
}

void SoundController::DisableBgMusic() {
  MyUtils::SetBool(MyConstants::KEY_SOUND, false);
  Stop(_bgMusic);
  Stop(_MainMenuBG);
}

void SoundController::PlayOrStopIfMusicOn(const Source& source, bool play) {
  if (MusicIsOn()) PlayOrStop(source, play);
}

}  // namespace shell
