#include "foot/scenes.h"

#include "foot/shell/keys.h"
#include "foot/shell/scenes/selection_scene.h"

namespace foot {

void AddScenes(SceneCatalogue& catalogue) { catalogue.Add(kSelectionScene, BuildSelection); }

}  // namespace foot
