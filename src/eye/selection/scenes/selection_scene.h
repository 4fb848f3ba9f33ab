/*
 * Declares the builder of the level menu, catalogued under kSelectionScene.
 */
#pragma once

#include "engine/engine.h"

namespace eye {

void BuildSelection(Scene& scene);

}  // namespace eye
