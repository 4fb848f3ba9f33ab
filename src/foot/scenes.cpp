/*
 * Pairs the foot clinic's scene names with the functions that build them, then passes the same
 * catalogue to tool_dirt for its own scenes.
 */
#include "foot/scenes.h"

#include "foot/shell/keys.h"
#include "foot/shell/scenes/selection_scene.h"
#include "foot/shell/scenes/start_scenes.h"
#include "foot/surgeries/surgery1/scenes/surgery1_scene.h"
#include "foot/surgeries/surgery2/scenes/surgery2_scene.h"
#include "foot/surgeries/surgery3/scenes/surgery3_scenes.h"
#include "foot/surgeries/surgery4/scenes/surgery4_scene.h"
#include "foot/tool_dirt/scenes/scenes.h"

namespace foot {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSelectionScene, BuildSelection);
  catalogue.Add(kLevelScenes[0], BuildSurgery1);
  catalogue.Add(kLevelScenes[1], BuildSurgery2);
  // kLevelScenes counts from 0, so this is level 3. It takes two entries, as its bone surgery has
  // a name outside that array.
  catalogue.Add(kLevelScenes[2], BuildXray);
  catalogue.Add(kBoneSurgeryScene, BuildBoneSurgery);
  catalogue.Add(kLevelScenes[3], BuildSurgery4);
  catalogue.Add(kSplashScene, BuildSplash);
  catalogue.Add(kMainMenuScene, BuildMainMenu);
  tool_dirt::AddScenes(catalogue);
}

}  // namespace foot
