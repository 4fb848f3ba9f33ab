#include "minigames/heartline/camera_controller.h"

namespace heartline {

void CameraController::OnLateUpdate() {
  if (!target) {
    LogError("Please Assign all the variables");
    return;
  }
  const Vec3 here = node().Position();
  const Vec3 goal{target->Position().x, target->Position().y, here.z};
  node().SetPosition(Lerp(here, goal, Clamp01(DeltaTime() * lerp)));
}

}  // namespace heartline
