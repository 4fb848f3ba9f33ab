#pragma once

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "eye/scenes.h"
#include "shell/scene_names.h"
#include "support/clinic_scenes_test.h"

namespace eye {

// The eye clinic's real scenes, with the sound on, entered without the hub.
class ClinicTest : public ClinicScenesTest {
 protected:
  explicit ClinicTest(GameConfig config = Config())
      : ClinicScenesTest(AddScenes, shell::kHubScene, std::move(config)) {
    MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, true);
    MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, 1);
  }

  void Enter(std::string_view scene, int level = 1) {
    Constants_Eye::GP_NO = level;
    ClinicScenesTest::Enter(scene);
  }
};

}  // namespace eye
