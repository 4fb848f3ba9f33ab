#pragma once

#include "engine/engine.h"

namespace dentist {

// Does nothing if the clinic's sound controller is there already.
void AddClinicSound(Scene& scene);

}  // namespace dentist
