#pragma once

#include "engine/engine.h"

namespace kit {

// Where a patient's head goes in the ward's bed.
inline constexpr Vec2 kPillow{0, 130};

// Backdrops are opaque and fill a 720 x 1280 canvas.
Node& Ward(Node& parent);
// The ward without its bed.
Node& EmptyWard(Node& parent);
// Sky and hills with drifting clouds, for menus.
Node& Sky(Node& parent);
// Holds the sky decoded while a game plays that goes back to a menu under it: the largest picture
// of the way back is then only taken up, not waited for.
void SkyAhead(Node& parent);

// They stand 720 high, centred on the node, and breathe.
Node& Doctor(Node& parent);
Node& Nurse(Node& parent);

}  // namespace kit
