#pragma once

#include <string_view>

namespace arcade {

// The one stored choice of both arcade games: the jumping game's hopper and the tunnel's board.
inline constexpr std::string_view CURRENT_CHARACTER_KEY = "ARCADE_CURRENT_CHARACTER";

int CurrentCharacterIndex();
// Stored, and the store written out at once.
void SetCurrentCharacterIndex(int index);
// The stored choice within a list of `count`: the other game's choice may lie past its end.
int CurrentCharacterIndexWithin(int count);

}  // namespace arcade
