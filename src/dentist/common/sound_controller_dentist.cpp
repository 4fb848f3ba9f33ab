/*
 * Registers the controller as the shared instance, and holds the sound operations that take more
 * than one step.
 */
#include "dentist/common/sound_controller_dentist.h"

#include "shell/keys.h"
#include "shell/singleton.h"

namespace dentist {

void SoundController_Dentist::OnCreate() { shell::KeepFirst(*this, instance); }

void SoundController_Dentist::OnUpdate() {
  if (DebugKeyPressed('a')) PlayButtonTapSound();
  if (DebugKeyPressed('s')) DisableSFXsound();
  if (DebugKeyPressed('d')) EnableSFXsound();
}

void SoundController_Dentist::DisableBgMusic() {
  StopBgMusic();
  shell::MyUtils::SetBool(shell::MyConstants::KEY_SOUND, false);
}

void SoundController_Dentist::EnableBgMusic() {
  // Stored first, because `PlayBgMusic` plays only if the music switch is on; the other way round
  // it would still see the old value.
  shell::MyUtils::SetBool(shell::MyConstants::KEY_SOUND, true);
  PlayBgMusic();
}

void SoundController_Dentist::PlayVegetableCutting(int vegetable) {
  if (vegetable == 1) Play(scrapPick);
  if (vegetable == 2) Play(veg2);
}

}  // namespace dentist
