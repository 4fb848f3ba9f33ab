/*
 * Declares the hook that adds the dentist scenes to a catalogue.
 */
#pragma once

#include "engine/engine.h"

namespace dentist {

void AddScenes(SceneCatalogue& catalogue);

}  // namespace dentist
