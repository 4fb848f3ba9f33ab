/*
 * Pairs the keys of the main and character scenes with their builder functions, handing over
 * functions, not built scenes.
 */
#include "minigames/jump/scenes.h"

#include "minigames/jump/keys.h"
#include "minigames/jump/scenes/character_scene.h"
#include "minigames/jump/scenes/main_scene.h"

namespace jump {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kMainScene, BuildMain);
  catalogue.Add(kCharacterScene, BuildCharacterSelection);
}

}  // namespace jump
