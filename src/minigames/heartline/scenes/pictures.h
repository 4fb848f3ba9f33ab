#pragma once

#include "engine/engine.h"

// The heart line's pictures, and the heart's looks.
namespace heartline::pictures {

inline constexpr const char* kHeartFlying = "minigames/heartline/heart_fly";
inline constexpr const char* kHeartFlapping = "minigames/heartline/heart_flap";
// Beating its wings down, as kHeartFlapping, with a germ close by: alert, not laughing.
inline constexpr const char* kHeartFlappingAlert = "minigames/heartline/heart_flap_alert";
inline constexpr const char* kHeartHurt = "minigames/heartline/heart_ouch";
// Dazed where it landed after a bump, with little stars circling its head.
inline constexpr const char* kHeartDizzy = "minigames/heartline/heart_dizzy";
inline constexpr const char* kDazeStar = "minigames/heartline/daze_star";
inline constexpr const char* kHeartWorried = "minigames/heartline/heart_worried";
inline constexpr const char* kWonBadge = "minigames/heartline/badge_won";
inline constexpr const char* kLostBadge = "minigames/heartline/badge_lost";
inline constexpr const char* kBack = "minigames/heartline/back";
inline constexpr const char* kFarCells = "minigames/heartline/cells_far";
inline constexpr const char* kFlow = "minigames/heartline/flow";
inline constexpr const char* kCell = "minigames/heartline/cell";
inline constexpr const char* kTapRipple = "minigames/heartline/tap_ripple";
inline constexpr const char* kWall = "minigames/heartline/wall";
inline constexpr const char* kPrize = "minigames/heartline/prize";

inline Picture Germ(std::string_view kind) {
  return fmt::format("minigames/heartline/germ_{}", kind);
}
// A germ's stalk is a tendril of the vein's own flesh, the same for every germ; where it grows out
// of the wall: a mound on the floor, a root under a lump of the top wall.
inline constexpr const char* kStalk = "minigames/heartline/stalk";
inline constexpr const char* kStalkMound = "minigames/heartline/stalk_mound";
inline constexpr const char* kStalkRoot = "minigames/heartline/stalk_root";

}  // namespace heartline::pictures
