/*
 * Pauses or stops the whole list of sources; pausing passes over the unset ones.
 */
#include "general_hospital/sound_controller.h"

namespace general_hospital {

void SoundController::PauseAll() {
  for (const Source& source : sounds) {
    if (source) source->Pause();
  }
}

void SoundController::StopAll() {
  for (const Source& source : sounds) Stop(source);
}

}  // namespace general_hospital
