#pragma once

#include <span>

#include "engine/engine.h"
#include "engine/render/shapes.h"

namespace arcade {

// The mesh of these parts, built the first time they are asked for and shared for as long as
// anything shows it: the arcade games ask for the same toys at every hop and every ring.
std::shared_ptr<const Mesh> SharedModel(std::span<const ModelPart> parts);

}  // namespace arcade
