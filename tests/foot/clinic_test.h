#pragma once

#include "foot/scenes.h"
#include "foot/shell/keys.h"
#include "shell/scene_names.h"
#include "support/clinic_scenes_test.h"

namespace foot {

// The foot clinic's real scenes, entered without the hub.
class ClinicTest : public ClinicScenesTest {
 protected:
  ClinicTest() : ClinicScenesTest(AllLevels, shell::kHubScene) {}

  // With an empty scene for each level that is still to be built.
  static void AllLevels(SceneCatalogue& catalogue) {
    AddScenes(catalogue);
    for (const char* scene : kLevelScenes) {
      if (!catalogue.Find(scene)) catalogue.Add(scene, [](Scene&) {});
    }
  }
};

}  // namespace foot
