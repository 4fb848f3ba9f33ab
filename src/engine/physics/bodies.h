#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/body.h"

namespace engine {

// The bodies that move in the physics step, in the order they were switched on.
class Bodies {
 public:
  void Add(Body& body) { bodies_.emplace_back(body); }
  void Remove(Body& body);
  void Step(float seconds);

 private:
  std::vector<Ref<Body>> bodies_;
};

}  // namespace engine
