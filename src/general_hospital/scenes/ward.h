#pragma once

#include <optional>

#include "general_hospital/scenes/level_frame.h"

namespace general_hospital {

// Where a level's close-up stands in the ward, in canvas units. Every level is in the same room:
// the striped wall, a window, the heart monitor on its arm and the bedside cabinet, behind the
// bed the child lies in. A piece given no place is out of view.
struct WardLayout {
  // The middle of the bed frame's top edge, and how near the bed is (1: 640 wide, the whole bed in
  // view; a close-up is nearer).
  std::optional<Vec2> bed = {};
  float bedScale = 1;
  // The sheet alone over the whole screen, for a close-up nearer than the bed's frame.
  bool sheet = false;
  // The top of the mattress of a bed seen from its side, as she sits up in it, across the screen
  // in front of the bed above.
  std::optional<float> mattress = {};
  // Where the floor's skirting runs across, behind the bed.
  std::optional<float> floor = {};
  std::optional<Vec2> window = Vec2{-200, 420};
  // The monitor's middle; its arm reaches 150 (at scale 1) from its middle to the wall, on the
  // side away from the screen's middle.
  std::optional<Vec2> monitor = Vec2{220, 430};
  // The middle of the cabinet's flat top.
  std::optional<Vec2> cabinet = {};
  // The bed's side rail, in front of the sheet, round its middle.
  std::optional<Vec2> rail = {};
  // How big the wall's pieces are drawn, nearer in a close-up.
  float scale = 1;
};

// The ward, under the body: the level's own picture (its `backdrop`) then draws only the child
// and what she lies on, over it.
Node& AddWard(const LevelFrame& frame, const WardLayout& layout);

}  // namespace general_hospital
