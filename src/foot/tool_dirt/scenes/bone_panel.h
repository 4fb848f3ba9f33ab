#pragma once

#include "foot/tool_dirt/scenes/leg_room.h"

namespace foot::tool_dirt {

// What a bone surgery holds, in the order its tools come.
struct BoneSurgery {
  std::vector<Vec3> sweep;  // the x-ray's points along the leg, the break second to last
  int chips = 0;            // broken pieces carried out and clean ones put in; 0 for none
  bool setsBone = false;    // the lower bone is turned into place first
  int screws = 2;
};

// The x-ray of the leg in view after the swap, and the panel it opens with the bone-setting
// tools chained in it. The x-ray is the second leg's first tool.
void AddBoneSurgery(const LegRoom& room, const BoneSurgery& surgery);

}  // namespace foot::tool_dirt
