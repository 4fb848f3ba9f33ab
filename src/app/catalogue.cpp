#include "app/catalogue.h"

#include "dentist/scenes.h"
#include "eye/scenes.h"
#include "foot/scenes.h"
#include "general_hospital/scenes.h"
#include "heart/scenes.h"
#include "minigames/heartline/scenes.h"
#include "minigames/hyper/scenes.h"
#include "minigames/jump/scenes.h"
#include "minigames/tunnel/scenes.h"
#include "shell/scene_names.h"
#include "shell/scenes.h"
#include "showcase/scenes.h"

namespace app {

SceneCatalogue Catalogue() {
  SceneCatalogue catalogue;
  shell::AddScenes(catalogue);  // first, for the start scene
  heart::AddScenes(catalogue);
  eye::AddScenes(catalogue);
  dentist::AddScenes(catalogue);
  general_hospital::AddScenes(catalogue);
  foot::AddScenes(catalogue);
  heartline::AddScenes(catalogue);
  jump::AddScenes(catalogue);
  tunnel::AddScenes(catalogue);
  hyper::AddScenes(catalogue);
  showcase::AddScenes(catalogue);  // for the engine's developers, never reached from the hub
  // Some screens load the hub and the general hospital's selection by position.
  catalogue.PutFirst({shell::kSplashScene, shell::kHubScene, "SelectionScene_GenralHospital"});
  return catalogue;
}

std::filesystem::path AssetFolder() {
  const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto beside = home / "assets";
  return std::filesystem::exists(beside) ? beside : home.parent_path() / "share/patchwell";
}

}  // namespace app
