#include "general_hospital/scenes.h"

#include "general_hospital/keys.h"
#include "general_hospital/scenes/eye_scene.h"
#include "general_hospital/scenes/head_scene.h"
#include "general_hospital/scenes/knee_scene.h"
#include "general_hospital/scenes/selection_scene.h"

namespace general_hospital {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  catalogue.Add(kLevelScenes[0], BuildHead);
  catalogue.Add(kLevelScenes[1], BuildEye);
  catalogue.Add(kLevelScenes[6], BuildKnee);
}

}  // namespace general_hospital
