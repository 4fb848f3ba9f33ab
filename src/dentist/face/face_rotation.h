#pragma once

#include "engine/engine.h"

namespace dentist {

// The idle sway of the patient's head.
class FaceRotation final : public Component {
 public:
  // A sway that is already running goes on as it is.
  void StartFaceAnim();
  // Brings the head upright in half a second.
  void StopFaceAnim();

 private:
  void OnStart() override { StartFaceAnim(); }
  Routine FaceRotationE();
  void Lean(float degrees, float seconds);
};

}  // namespace dentist
