#pragma once

#include "engine/engine.h"

namespace dentist {

// Holds only the level that GameplayMainManager::currentLevelIndex names.
void BuildTreatment(Scene& scene);

}  // namespace dentist
