#pragma once

#include "foot/scenes.h"
#include "foot/shell/keys.h"
#include "shell/scene_names.h"
#include "support/clinic_scenes_test.h"

namespace foot {

// The foot clinic's real scenes, entered without the hub.
class ClinicTest : public ClinicScenesTest {
 protected:
  ClinicTest() : ClinicScenesTest(AddScenes, shell::kHubScene) {}
};

}  // namespace foot
