/*
 * Reads and stores the chosen index, and fits it to a list's length.
 */
#include "minigames/arcade/character_index.h"

#include <algorithm>

#include "engine/engine.h"

namespace arcade {

int CurrentCharacterIndex() { return settings::GetInt(CURRENT_CHARACTER_KEY); }

void SetCurrentCharacterIndex(int index) { settings::SetInt(CURRENT_CHARACTER_KEY, index); }

int CurrentCharacterIndexWithin(int count) {
  // With a count of 4, a stored 6 gives 3; a count of 0 gives 0, not an upper bound of -1.
  return std::clamp(CurrentCharacterIndex(), 0, std::max(count - 1, 0));
}

}  // namespace arcade
