/*
 * Draws from the current game's dice, so a Game must exist.
 */
#include "engine/core/random.h"

#include "engine/game.h"

namespace engine {

float RandomFloatIncluding(float low, float high) {
  return Game::Current().dice.FloatIncluding(low, high);
}

}  // namespace engine
