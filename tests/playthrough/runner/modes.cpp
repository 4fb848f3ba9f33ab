/*
 * Tells which mode a scene or a sound clip belongs to, with kModes as the one source for both
 * answers and for the order of the folders. Scenes are looked up in a map filled from the modes'
 * own catalogues, clips by the start of their path.
 */
#include "runner/modes.h"

#include <map>

#include "dentist/scenes.h"
#include "eye/scenes.h"
#include "foot/scenes.h"
#include "general_hospital/scenes.h"
#include "heart/scenes.h"
#include "minigames/heartline/scenes.h"
#include "minigames/hyper/scenes.h"
#include "minigames/jump/scenes.h"
#include "minigames/tunnel/scenes.h"

namespace playthrough {
namespace {

struct Mode {
  std::string_view folder;
  void (*addScenes)(SceneCatalogue&);
};

// The position in this table is also the bit that the monkey sets in its 32-bit modesReached, so
// there is room for 32 modes.
constexpr Mode kModes[] = {
    {"heart", heart::AddScenes},
    {"eye", eye::AddScenes},
    {"dentist", dentist::AddScenes},
    {"general_hospital", general_hospital::AddScenes},
    {"foot", foot::AddScenes},
    {"minigames/hyper", hyper::AddScenes},
    {"minigames/jump", jump::AddScenes},
    {"minigames/tunnel", tunnel::AddScenes},
    {"minigames/heartline", heartline::AddScenes},
};

const std::map<std::string, std::string_view, std::less<>>& ModesOfScenes() {
  // Built at the first call and kept.
  static const auto modes = [] {
    std::map<std::string, std::string_view, std::less<>> of;
    for (const Mode& mode : kModes) {
      SceneCatalogue catalogue;
      mode.addScenes(catalogue);
      // The name is copied because the catalogue dies with this turn of the loop. A scene that two
      // modes list goes to the later one.
      for (const auto& entry : catalogue.entries()) of[entry.name] = mode.folder;
    }
    return of;
  }();
  return modes;
}

}  // namespace

std::string_view ModeOfScene(std::string_view scene) {
  const auto& modes = ModesOfScenes();
  const auto found = modes.find(scene);
  return found == modes.end() ? std::string_view() : found->second;
}

std::vector<std::string_view> ModeFolders() {
  std::vector<std::string_view> folders;
  for (const Mode& mode : kModes) folders.push_back(mode.folder);
  return folders;
}

std::string_view ModeOfClip(std::string_view clip) {
  for (const Mode& mode : kModes) {
    // The slash must follow at once: "heartline/beat" begins with "heart" but has an "l" there, so
    // it is not the heart's. The size is compared first to keep the index within the clip.
    if (clip.starts_with(mode.folder) && clip.size() > mode.folder.size() &&
        clip[mode.folder.size()] == '/') {
      return mode.folder;
    }
  }
  return {};
}

}  // namespace playthrough
