#pragma once

#include <string_view>

namespace tunnel {

inline constexpr const char* kTunnelScene = "Tunnel";
inline constexpr const char* kLevelEvent = "LevelProgression_Tunnel";

// The stored settings of the runner; the gem wallet and the board choice are the arcade layer's.
inline constexpr std::string_view kBestScoreKey = "BestScore";
// What the tutorial key holds once the hints have all been shown.
inline constexpr std::string_view kDone = "Done";

// The tags and the layer that the rider's contacts are sorted by.
inline constexpr std::string_view kGemTag = "Gem";
inline constexpr std::string_view kEnergyTag = "Energy";
inline constexpr std::string_view kRefillTag = "BulletRefill";
inline constexpr std::string_view kObstacleTag = "Obstacle";
inline constexpr std::string_view kBulletTag = "Bullet";
inline constexpr int kThreatLayer = 8;

}  // namespace tunnel
