#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The kit's loading panel, with the hospital's filling bar and dots.
Node& AddLoadingPanel(Node& canvas);

}  // namespace general_hospital
