#pragma once

#include "general_hospital/ui_controller.h"

namespace general_hospital {

// The gear in the top right corner, with home and music under it. Home leaves a level for the
// selection, and the selection for the hub.
UIController& AddSettingsStrip(Node& canvas, bool inLevel);

}  // namespace general_hospital
