#pragma once

#include "eye/glasses/game_play4_manager.h"

namespace eye {

// Each adds one game, hidden, with a patient of its own, and connects it to the manager.
void AddLensGame(Node& canvas, GamePlay4Manager& manager);
void AddFramesGame(Node& canvas, GamePlay4Manager& manager);

}  // namespace eye
