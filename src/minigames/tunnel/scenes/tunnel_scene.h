/*
 * Declares one function that works on a Scene the caller supplies.
 */
#pragma once

#include "engine/engine.h"

namespace tunnel {

void BuildTunnel(Scene& scene);

}  // namespace tunnel
