/*
 * Pairs scene names with the functions that build those scenes, and leaves the start scenes to add
 * theirs through AddStartScenes.
 */
#include "eye/scenes.h"

#include "eye/alignment/scenes/alignment_scene.h"
#include "eye/charts/scenes/charts_scene.h"
#include "eye/check_up/scenes/check_up_scene.h"
#include "eye/cleaning/scenes/cleaning_scene.h"
#include "eye/common/keys.h"
#include "eye/glasses/scenes/glasses_scene.h"
#include "eye/selection/scenes/selection_scene.h"
#include "eye/start/scenes/start_scenes.h"

namespace eye {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  catalogue.Add(kCheckUpScene, BuildCheckUp);
  // The catalogue passes a builder only the scene, so a lambda fixes which eye is cleaned.
  catalogue.Add(kFirstEyeScene, [](Scene& scene) { BuildCleaning(scene, Side::Left); });
  catalogue.Add(kSecondEyeScene, [](Scene& scene) { BuildCleaning(scene, Side::Right); });
  catalogue.Add(kAlignmentScene, BuildAlignment);
  catalogue.Add(kChartsScene, BuildCharts);
  // Levels 7 and 8 share this scene, and BuildGlasses tells them apart by Constants_Eye::GP_NO,
  // which must be set before it runs.
  catalogue.Add(kGlassesScene, BuildGlasses);
  AddStartScenes(catalogue);
}

}  // namespace eye
