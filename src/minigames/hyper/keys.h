#pragma once

#include "engine/engine.h"

namespace hyper {

inline constexpr const char* kGameScene = "Gameplay_Hyper";
inline constexpr const char* kLevelEvent = "LevelProgression_HyperCasualFoot";
inline constexpr std::string_view kLevelIndexKey = "CurrentLevelIndex_Hyper";
// The file the share step writes into the temporary cache folder.
inline constexpr std::string_view kSharedFile = "shared img.png";

}  // namespace hyper
