/*
 * Ties scene names to the functions that build them, so that LoadScene can be given a name alone.
 */
#include "heart/scenes.h"

#include "heart/common/constans.h"
#include "heart/popups/scenes/popup_scene.h"
#include "heart/selection_angina/scenes/check_up_scene.h"
#include "heart/selection_angina/scenes/selection_scene.h"
#include "heart/transplant/scenes/operation_scenes.h"

namespace heart {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  catalogue.Add("5_HeartTransplant 3", BuildPopupSurgeries);
  // Patients count from 1, giving Angina_Char1 first. The lambda copies `patient` so that it keeps
  // its own number after the loop moves on.
  for (int patient = 1; patient <= kPatientCount; ++patient) {
    catalogue.Add(fmt::format("Angina_Char{}", patient),
                  [patient](Scene& scene) { BuildCheckUp(scene, patient); });
  }
  catalogue.Add("5_HeartTransplant", BuildChestOpening);
  catalogue.Add("5_HeartTransplant 2", BuildHeartFreeing);
  catalogue.Add("5_HeartTransplant 4", BuildTransplant);
}

}  // namespace heart
