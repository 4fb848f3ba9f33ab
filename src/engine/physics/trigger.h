#pragma once

#include <glm/vector_relational.hpp>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace engine {

// A box in world units along the world's axes, for sorting out which triggers may touch.
struct WorldBox {
  glm::vec3 min{0};
  glm::vec3 max{0};

  bool Overlaps(const WorldBox& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, max));
  }
};

// What the flat colliders and the solid volumes share: contacts with the others of their own kind
// (flat with flat, solid with solid), told as begin, stay and end. Switching one, or its node, off
// ends its contacts inside that call.
class Trigger : public Component {
 public:
  // The layers whose triggers this one meets. A pair needs each side's layer in the other's mask.
  LayerMask meets;

  // Whether it shows in the 3D games' space rather than on the flat plane.
  virtual bool IsSolid() const = 0;
  virtual WorldBox Bounds() const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
