#pragma once

#include "engine/engine.h"

namespace shell {

// The game's name under its beating heart, in front of turning sunbeams.
Node& Logo(Node& parent);

}  // namespace shell
