/*
 * Pairs the name of each scene in the mode with the function that builds it, in one catalogue.
 */
#include "general_hospital/scenes.h"

#include "general_hospital/keys.h"
#include "general_hospital/scenes/arm_scene.h"
#include "general_hospital/scenes/ear_scene.h"
#include "general_hospital/scenes/eye_scene.h"
#include "general_hospital/scenes/finger_scene.h"
#include "general_hospital/scenes/head_scene.h"
#include "general_hospital/scenes/knee_scene.h"
#include "general_hospital/scenes/lip_scene.h"
#include "general_hospital/scenes/selection_scene.h"
#include "general_hospital/scenes/shoulder_scene.h"
#include "general_hospital/scenes/title_scenes.h"

namespace general_hospital {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  // The index into kLevelScenes decides which treatment a level holds, counting from zero: the lip
  // sits at index 2, and healing it sets LEVEL_4_UNLOCK, with the shoulder next at index 3.
  // Reordering these pairs without the unlock keys would break that match.
  catalogue.Add(kLevelScenes[0], BuildHead);
  catalogue.Add(kLevelScenes[1], BuildEye);
  catalogue.Add(kLevelScenes[2], BuildLip);
  catalogue.Add(kLevelScenes[3], BuildShoulder);
  catalogue.Add(kLevelScenes[4], BuildArm);
  catalogue.Add(kLevelScenes[5], BuildFinger);
  catalogue.Add(kLevelScenes[6], BuildKnee);
  catalogue.Add(kLevelScenes[7], BuildEar);
  catalogue.Add(kStartingScene, BuildStarting);
  catalogue.Add(kTitleScene, BuildTitle);
}

}  // namespace general_hospital
