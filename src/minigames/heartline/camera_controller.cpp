/*
 * Eases the camera toward its target in late update, with its height kept between two limits.
 */
#include "minigames/heartline/camera_controller.h"

#include <algorithm>

namespace heartline {

void CameraController::OnLateUpdate() {
  if (!target) {
    LogError("Please Assign all the variables");
    return;
  }
  const Vec3 here = node().Position();
  const Vec3 goal{target->Position().x, target->Position().y, here.z};
  // At 60 frames a second and a lerp of 5, each frame covers about 0.083 of the distance left.
  Vec3 at = Lerp(here, goal, Clamp01(DeltaTime() * lerp));
  at.y = std::clamp(at.y, lowest, highest);
  node().SetPosition(at);
}

}  // namespace heartline
