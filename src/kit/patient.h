#pragma once

#include "engine/engine.h"
#include "kit/patient_face.h"

namespace kit {

inline constexpr int kPatientCount = 5;

// Places on a patient, from the middle of the head. Mirror x for the other side.
inline constexpr Vec2 kEye{-62, -4};
inline constexpr Vec2 kMouth{0, -94};
inline constexpr Vec2 kChest{0, -290};
inline constexpr Vec2 kUpperArm{-152, -330};
inline constexpr Vec2 kForearm{-168, -410};

struct PatientOptions {
  Mood mood = Mood::Worried;
  bool gown = false;
  bool blanket = true;  // hides the waist, where the picture ends
  bool blinks = true;
  // Where its faces are drawn, for a patient whose faces differ from the kit's (one asleep).
  std::string faceFolder = kPatientFolder;
};

// A child from head to waist, with a PatientFace. The node is the middle of the head, and has the
// children "Body", "Blanket" and "Head"; the head has "Face" and "Lids".
//   kit::Patient(canvas, 3).At(kit::kPillow).Require<kit::PatientFace>()
Node& Patient(Node& parent, int patient, const PatientOptions& options = {});
// The head alone, also with a PatientFace.
Node& PatientHead(Node& parent, int patient, const PatientOptions& options = {});

}  // namespace kit
