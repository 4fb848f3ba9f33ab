#pragma once

#include "engine/engine.h"
#include "minigames/jump/player_controller.h"

namespace jump {

// The toy world of the play scene: water, platforms, coins, the hopper and its camera.
Node& BuildPlatform(Node& parent, std::string name, bool red);
Node& BuildCoin(Vec3 at);
// A burst of gold where a coin was taken, gone in a second.
void CoinSparkle(Vec3 at);
PlayerController_Jump& BuildHopper(Scene& scene);
// The pond, and the lily pads and islands on it.
Node& BuildWater(Scene& scene);
// How far from a path pad's middle a toy floating on the pond keeps, so that none is taken for a
// pad: the pad's rim, a pad's width of open water, and the toy's own reach. Nothing, for what
// is not one of them.
float PondToyClearance(const Node& toy);
// A butterfly that keeps the hopper company once it has landed.
void BuildBee(Scene& scene, PlayerController_Jump& hopper);
void BuildButterfly(Scene& scene, PlayerController_Jump& hopper, Node& camera);
// The hopper's clips: an idle bob, the hop, whose end is the landing, and "Die".
Animator& HopperAnimator(Node& hopper);

}  // namespace jump
