#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Whether the two shapes overlap as they stand. One that is scaled to nothing touches nothing.
bool Overlap(const Collider& first, const Collider& second);

}  // namespace engine
