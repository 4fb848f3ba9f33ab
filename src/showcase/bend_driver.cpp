/*
 * Feeds the shader its bend each frame and gives culling a taller view than drawing. The hook
 * before the cull publishes the camera's matrices and only then has Widen swap in the taller
 * projection; the hook before the draw puts the plain one back.
 */
#include "showcase/bend_driver.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace showcase {

void BendDriver::OnStart() {
  camera_ = node().Get<Camera>();
  if (!camera_) return;
  camera_->beforeCull = [this](Camera& camera) {
    SetShaderMatrix("_Camera2World", camera.CameraToWorld());
    SetShaderMatrix("_World2Camera", camera.WorldToCamera());
    Widen(camera);
  };
  camera_->beforeDraw = [](Camera& camera) { camera.ResetProjection(); };
}

void BendDriver::OnUpdate() {
  SetShaderFloat("_HORIZON", node().Position().z + horizonOffset);
  SetShaderFloat("_SPREAD", spread);
  SetShaderFloat("_BEND_X", bendAcross * std::sin(Now() * 0.6f));
  SetShaderFloat("_BEND_Y", bendUp);
}

void BendDriver::OnDestroy() {
  for (const char* name : {"_HORIZON", "_SPREAD", "_BEND_X", "_BEND_Y"}) SetShaderFloat(name, 0);
}

void BendDriver::Widen(Camera& camera) const {
  const float field = glm::radians(camera.fieldOfView);
  const float widened = std::min(field * (1 + extraCullHeight), glm::radians(170.f));
  // The aspect narrows as the field grows, so the width covered stays the same: 62 degrees becomes
  // 99.2, and the aspect is multiplied by about 0.51.
  const float aspect = camera.Aspect() * std::tan(field / 2) / std::tan(widened / 2);
  camera.SetProjection(glm::perspectiveLH_NO(widened, aspect, camera.nearPlane, camera.farPlane));
}

}  // namespace showcase
