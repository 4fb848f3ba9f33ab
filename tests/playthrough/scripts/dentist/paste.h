#pragma once

#include "script/script.h"

namespace playthrough {

// From the open paste panel until it has gone, whichever vegetables the recipe asks for.
void MixPaste(Player& player);

}  // namespace playthrough
