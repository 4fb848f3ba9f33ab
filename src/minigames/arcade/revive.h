#pragma once

namespace arcade {

// The tunnel's revive flag. Its rider sets it, and it lasts across scene loads until the app
// restarts; only the jumping game's restart clears it.
inline bool reviveFlag = false;

}  // namespace arcade
