#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/render/shapes.h"

namespace arcade {

// The mesh of these parts, built the first time they are asked for and shared for as long as
// anything shows or holds it: the arcade games ask for the same toys at every hop and every ring.
// `outline` and `eyes` are as for BuildModel.
std::shared_ptr<const Mesh> SharedModel(std::span<const ModelPart> parts, float outline = 0,
                                        const std::optional<Box3>& eyes = {});

// Holds meshes for as long as its node lasts. A scene gives it the toys that only come now and
// then (a burst, a shot, a coin, the hopper's face at the end), so that they are built as it is set
// up and kept while nothing shows them, not built again in the middle of play.
class HeldModels final : public Component {
 public:
  std::vector<std::shared_ptr<const Mesh>> meshes;
};

}  // namespace arcade
