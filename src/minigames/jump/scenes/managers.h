#pragma once

#include "engine/engine.h"
#include "minigames/arcade/coin_manager.h"

namespace jump {

// The managers that last the whole run of the app; a scene that holds them again loses its copies.
// Gives the scene's gem wallet, for its texts.
arcade::CoinManager& AddManagers(Scene& scene);

}  // namespace jump
