#pragma once

#include "engine/engine.h"

namespace heartline {

inline constexpr const char* kLogoScene = "HeartLine";
inline constexpr const char* kGameScene = "Game";

inline constexpr const char* kLevelEvent = "LevelProgression_HeartLine";

// The stored settings. "Sound" is also the foot clinic's key, where 1 means its music is paused.
inline constexpr std::string_view kBestKey = "Best";
inline constexpr std::string_view kLevelStartsKey = "Tutoral";
inline constexpr std::string_view kSoundKey = "Sound";
// What the tutorial key holds once a level has been won.
inline constexpr std::string_view kDone = "Done";

}  // namespace heartline
