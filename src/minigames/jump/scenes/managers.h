#pragma once

#include "engine/engine.h"
#include "minigames/arcade/coin_manager.h"

namespace jump {

// The managers that last the whole run of the app; a scene that holds them again loses its copies.
// Gives the scene's gem wallet, for its texts.
arcade::CoinManager& AddManagers(Scene& scene);

// The game's own coins, green with a lily flower, apart from the hub's gold ones: a counter and a
// price tag, each with its figures as child 0.
Node& CoinPill(Node& parent, int coins = 0);
Node& CoinPrice(Node& parent, int price = 0);

}  // namespace jump
