#pragma once

#include "engine/engine.h"

// Sample models in the game's palette, to show the style that the arcade games' own models take:
// rounded, chunky, one flat colour a part with a darker tone beside it. Each faces +z.
namespace showcase {

enum class PlatformColor { Red, Yellow };

std::shared_ptr<const Mesh> HopperModel();
std::shared_ptr<const Mesh> PlatformModel(PlatformColor color);
std::shared_ptr<const Mesh> CoinModel();
// One piece of the tunnel, 4 units long round the z axis, seen from inside.
std::shared_ptr<const Mesh> TunnelRingModel();
std::shared_ptr<const Mesh> ThreatModel();
std::shared_ptr<const Mesh> GemModel();
std::shared_ptr<const Mesh> WaterModel();

// The tunnel's inner radius, which threats and gems stand on.
inline constexpr float kTunnelRadius = 2.9f;
inline constexpr float kTunnelRingLength = 4;

}  // namespace showcase
