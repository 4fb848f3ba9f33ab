#pragma once

#include "engine/engine.h"
#include "kit/palette.h"

namespace kit {

// The words in a speech bubble, broken only at '\n'. Whatever they are changed to, they shrink as
// far as they must to stay within `room`.
Text& Speech(Node& bubble, std::string words, float size, Vec2 room, Color ink = kInk);

}  // namespace kit
