/*
 * Registers the dentist scenes with the catalogue, pairing each scene's key with the function that
 * builds it when the scene is wanted.
 */
#include "dentist/scenes.h"

#include "dentist/check_up/scenes/check_up_scene.h"
#include "dentist/common/keys.h"
#include "dentist/selection/scenes/selection_scene.h"
#include "dentist/treatment/scenes/treatment_scene.h"

namespace dentist {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  catalogue.Add(kCheckUpScene, BuildCheckUp);
  catalogue.Add(kTreatmentScene, BuildTreatment);
}

}  // namespace dentist
