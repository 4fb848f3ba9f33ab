/*
 * Enters the eight levels, the title screen and the level selection in the scene catalogue, each
 * under its name.
 */
#include "foot/tool_dirt/scenes/scenes.h"

#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/scenes/levels.h"

namespace foot::tool_dirt {

std::string Lower(std::string_view name) {
  std::string lower(name);
  // Read as unsigned char because std::tolower is undefined for negative values.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

void AddScenes(SceneCatalogue& catalogue) {
  const std::array<void (*)(Scene&), 8> builders{
      BuildGermsLevel,      BuildFingerBreakLevel, BuildBoilsLevel, BuildGlassLevel,
      BuildThumbBreakLevel, BuildPedicureLevel,    BuildPinLevel,   BuildBoneBreakLevel};
  // Names and builders pair by index, so both keep one order: builders[2] goes under
  // kLevelScenes[2].
  for (std::size_t i = 0; i < builders.size(); ++i) catalogue.Add(kLevelScenes[i], builders[i]);
  catalogue.Add(kChainMain, BuildChainMain);
  catalogue.Add(kChainSelection, BuildChainSelection);
}

}  // namespace foot::tool_dirt
