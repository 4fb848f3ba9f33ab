#include "app/catalogue.h"

#include "dentist/scenes.h"
#include "eye/scenes.h"
#include "heart/scenes.h"
#include "shell/scenes.h"
#include "showcase/scenes.h"

namespace app {

SceneCatalogue Catalogue() {
  SceneCatalogue catalogue;
  shell::AddScenes(catalogue);  // first, for the start scene
  heart::AddScenes(catalogue);
  eye::AddScenes(catalogue);
  dentist::AddScenes(catalogue);
  showcase::AddScenes(catalogue);
  return catalogue;
}

std::filesystem::path AssetFolder() {
  const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto beside = home / "assets";
  return std::filesystem::exists(beside) ? beside : home.parent_path() / "share/patchwell";
}

}  // namespace app
