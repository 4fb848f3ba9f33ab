#pragma once

#include "engine/engine.h"

namespace heart {

// Levels 6 to 8: the operating room, with the close-up operation that Constans::GP_NO names.
void BuildPopupSurgeries(Scene& scene);

}  // namespace heart
