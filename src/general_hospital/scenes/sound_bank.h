#pragma once

#include "general_hospital/sound_controller.h"

namespace general_hospital {

// The scene's clip bank, which takes over from the hub's sound.
SoundController& AddSoundBank(Scene& scene);

}  // namespace general_hospital
