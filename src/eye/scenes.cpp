#include "eye/scenes.h"

#include "eye/common/keys.h"
#include "eye/selection/scenes/selection_scene.h"

namespace eye {

void AddScenes(SceneCatalogue& catalogue) { catalogue.Add(kSelectionScene, BuildSelection); }

}  // namespace eye
