/*
 * Declares the call that fills a caller's scene with the animated title.
 */
#pragma once

#include "engine/engine.h"

namespace heartline {

void BuildLogo(Scene& scene);

}  // namespace heartline
