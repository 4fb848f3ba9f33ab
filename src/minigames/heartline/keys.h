#pragma once

#include <string>

#include "engine/engine.h"

namespace heartline {

inline constexpr const char* kLogoScene = "HeartLine";
inline constexpr const char* kGameScene = "Game";

inline constexpr const char* kLevelEvent = "LevelProgression_HeartLine";

// The stored settings. "Sound" is also the foot clinic's key, where 1 means its music is paused.
inline constexpr std::string_view kBestKey = "Best";
// The most taps made on one level, kept beside the best of all, which keeps its meaning.
inline std::string BestOnLevelKey(int level) { return "BestOnLevel" + std::to_string(level); }
inline constexpr std::string_view kLevelStartsKey = "Tutoral";
inline constexpr std::string_view kSoundKey = "Sound";
// What the tutorial key holds once a level has been won.
inline constexpr std::string_view kDone = "Done";

}  // namespace heartline
