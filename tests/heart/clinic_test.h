#pragma once

#include "engine/engine.h"
#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "heart/common/tags.h"
#include "heart/scenes.h"
#include "shell/keys.h"
#include "support/clinic_scenes_test.h"

namespace heart {

// The heart clinic's real scenes, with the sound on, entered without the hub.
class ClinicTest : public ClinicScenesTest {
 protected:
  ClinicTest() : ClinicScenesTest(AddScenes, "Outside") {
    // As a new run of the game finds them.
    Constans::CHAR_NO = Constans::GP_NO = 1;
    Constans::OpenedNewSceane = false;
    shell::MyUtils::SetBool(shell::MyConstants::KEY_SOUND, true);
    shell::MyUtils::SetBool(shell::MyConstants::CHAR_1_UNLOCK, true);
  }

  void EnterCheckUp(int level, int patient = 1) {
    Constans::GP_NO = level;
    Constans::CHAR_NO = patient;
    Enter(fmt::format("Angina_Char{}", patient));
  }

  static bool IsHandedOver(std::string_view tool) { return !IsLocked(Named(tool)); }
};

}  // namespace heart
