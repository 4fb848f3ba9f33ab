#include "eye/scenes.h"

#include "eye/check_up/scenes/check_up_scene.h"
#include "eye/cleaning/scenes/cleaning_scene.h"
#include "eye/common/keys.h"
#include "eye/selection/scenes/selection_scene.h"

namespace eye {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  catalogue.Add(kCheckUpScene, BuildCheckUp);
  catalogue.Add(kFirstEyeScene, [](Scene& scene) { BuildCleaning(scene, Side::Left); });
  catalogue.Add(kSecondEyeScene, [](Scene& scene) { BuildCleaning(scene, Side::Right); });
}

}  // namespace eye
