/*
 * Ties the game scene's name to the function that builds it.
 */
#include "minigames/hyper/scenes.h"

#include "minigames/hyper/keys.h"
#include "minigames/hyper/scenes/game_scene.h"

namespace hyper {

void AddScenes(SceneCatalogue& catalogue) { catalogue.Add(kGameScene, BuildGame); }

}  // namespace hyper
