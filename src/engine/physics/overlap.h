#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/volume.h"

namespace engine {

// Whether the two flat shapes overlap as they stand. One that is scaled to nothing touches nothing.
bool Overlap(const Collider& first, const Collider& second);

// A volume as it stands in the world. A box is its centre and three half edges; a sphere takes
// its largest scale, as a circle does.
struct Solid {
  bool round = false;
  glm::vec3 centre{0};
  glm::mat3 halfEdges{0};  // a box's
  float radius = 0;        // a sphere's
  bool collapsed = false;  // scaled to nothing: it touches nothing

  static Solid Of(const Volume& volume);
  Solid Shifted(glm::vec3 by) const;
  WorldBox Bounds() const;
  // The shortest of its sizes, which a sweep must not step over.
  float Thinnest() const;
};

bool Overlap(const Solid& first, const Solid& second);

}  // namespace engine
