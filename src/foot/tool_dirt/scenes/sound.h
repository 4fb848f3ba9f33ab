#pragma once

#include "foot/tool_dirt/legs.h"

namespace foot::tool_dirt {

// The scene's copy of the sound controller, on a node of its own, since a later copy destroys its
// whole node.
void AddSoundController(Scene& scene);

// The foot clinic's selection, where the popup and the home button lead.
inline constexpr const char* kFootSelection = "SelectionScene_FootSurgery";

// The level-complete popup that the manager opens; its node is the manager's GO_DonePopUp.
Node& AddLevelEnd(Node& canvas, ManagerLegsSwipe& manager, int patient);

}  // namespace foot::tool_dirt
