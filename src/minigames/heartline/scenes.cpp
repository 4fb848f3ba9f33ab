#include "minigames/heartline/scenes.h"

#include "minigames/heartline/keys.h"
#include "minigames/heartline/scenes/game_scene.h"
#include "minigames/heartline/scenes/logo_scene.h"

namespace heartline {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kLogoScene, BuildLogo);
  catalogue.Add(kGameScene, BuildGame);
}

}  // namespace heartline
