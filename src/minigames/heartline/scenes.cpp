#include "minigames/heartline/scenes.h"

#include "minigames/heartline/keys.h"
#include "minigames/heartline/scenes/game_scene.h"
#include "minigames/heartline/scenes/logo_scene.h"
#include "minigames/heartline/scenes/pictures.h"

namespace heartline {

void AddScenes(SceneCatalogue& catalogue) {
  // The back fills the screen: decoded while the loading panel shows.
  catalogue.Add(kLogoScene, BuildLogo, {pictures::kBack});
  catalogue.Add(kGameScene, BuildGame);
}

}  // namespace heartline
