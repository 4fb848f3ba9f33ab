#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

// What is solid inside a part of a model, in the part's own units: every point within `radius` of
// the spine from (0, -spine, 0) to (0, spine, 0), or, of a box, within `half` of its middle on
// every axis. It lies well inside the part's triangles, whatever their rounding.
struct PartSolid {
  bool box = false;
  glm::vec3 half{0};
  float spine = 0, radius = 0;

  // Whether the straight line from `from` to `to` passes through it.
  bool Crosses(glm::vec3 from, glm::vec3 to) const;
};

// One of a model's parts, as it hides what lies behind it.
struct Occluder {
  PartSolid solid;
  glm::mat4 toPart;  // from the model's units to the part's own
  glm::vec3 middle;  // in the model's units, and how far from it the solid and the part reach
  float reach, size;
};

// A copy of `model` without the triangles that the occluders hide from every eye within `eyes`
// (Mesh::viewedFrom).
std::shared_ptr<const Mesh> WithoutHidden(const Mesh& model, std::span<const Occluder> occluders,
                                          const Box3& eyes);

}  // namespace engine
