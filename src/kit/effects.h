#pragma once

#include "engine/engine.h"

namespace kit {

// Each is a new child of `parent`. Change its `style` to suit, and place it through its node().

// These wait for Play().
Particles& SparkleBurst(Node& parent, std::string name = "SparkleBurst");
Particles& HeartBurst(Node& parent, std::string name = "HeartBurst");
// Twinkles round a tool for a second and a half.
Particles& ToolGlow(Node& parent, std::string name = "ToolGlow");

// These play whenever their node is shown.
Particles& Twinkles(Node& parent, Vec2 area, std::string name = "Twinkles");
Particles& CoinBurst(Node& parent, std::string name = "CoinBurst");
// Rains over a 720 x 1280 screen for a few seconds.
Particles& Confetti(Node& parent, std::string name = "Confetti");
// A mist that leaves towards `degrees` (90 is up).
Particles& Spray(Node& parent, float degrees, std::string name = "Spray");
Particles& Drops(Node& parent, std::string name = "Drops");
Particles& Bubbles(Node& parent, std::string name = "Bubbles");

}  // namespace kit
