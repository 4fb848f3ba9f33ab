/*
 * Pairs each scene name with its builder, so that a scene loads by name.
 */
#include "shell/scenes.h"

#include "shell/scene_names.h"
#include "shell/scenes/screens.h"

namespace shell {

void AddScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kSplashScene, BuildSplash);
  catalogue.Add(kMainMenuScene, BuildMainMenu);
  catalogue.Add(kHubScene, BuildHub);
}

}  // namespace shell
