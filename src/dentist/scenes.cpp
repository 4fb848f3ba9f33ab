#include "dentist/scenes.h"

#include "dentist/common/keys.h"
#include "dentist/selection/scenes/selection_scene.h"

namespace dentist {

void AddScenes(SceneCatalogue& catalogue) { catalogue.Add(kSelectionScene, BuildSelection); }

}  // namespace dentist
