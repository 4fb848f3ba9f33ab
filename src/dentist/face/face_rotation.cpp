/*
 * Sways the head with timed turns, each awaited before the next begins.
 */
#include "dentist/face/face_rotation.h"

namespace dentist {

void FaceRotation::StartFaceAnim() {
  if (!IsRoutineRunning(&FaceRotation::FaceRotationE)) StartRoutine(&FaceRotation::FaceRotationE);
}

void FaceRotation::StopFaceAnim() {
  LogDebug("STOP");
  // Ended first, or the sway would soon turn the head away again.
  StopRoutine(&FaceRotation::FaceRotationE);
  Lean(0, 0.5f);
}

Routine FaceRotation::FaceRotationE() {
  while (true) {
    Lean(10, 1);
    co_await Seconds(1);
    // From 10 to -10 is 20 degrees, so 2 seconds keep the same speed.
    Lean(-10, 2);
    co_await Seconds(2);
    Lean(0, 1);
    co_await Seconds(RandomInt(1, 4));
  }
}

void FaceRotation::Lean(float degrees, float seconds) {
  RotateTo(node(), {0, 0, degrees}, {.time = seconds, .ease = Ease::Linear, .local = true});
}

}  // namespace dentist
