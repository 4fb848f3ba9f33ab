#pragma once

#include "shell/sound/sound_controller.h"

namespace heart {

// The heart clinic shares the hub's sound controller, with a tune of its own.
inline shell::SoundController& Sounds() { return *shell::SoundController::_sc; }
inline void UseClinicMusic() { Sounds().UseBgMusic("heart/music"); }

}  // namespace heart
