#pragma once

#include "engine/engine.h"

namespace showcase {

// Bends the world seen by its camera: it sets the shader's bend values every frame, and widens the
// camera's cull volume so that what the bend brings into view is not left out.
class BendDriver final : public Component {
 public:
  float horizonOffset = 6;  // ahead of the camera, where the bend starts
  float spread = 1;
  float bendAcross = 0.002f;  // at its strongest, swaying from side to side
  float bendUp = -0.0012f;
  float extraCullHeight = 0.6f;  // a share of the field of view

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Widen(Camera& camera) const;

  Ref<Camera> camera_;
};

}  // namespace showcase
