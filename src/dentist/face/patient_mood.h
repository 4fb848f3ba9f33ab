#pragma once

#include "dentist/face/expressions.h"
#include "kit/patient_face.h"

namespace dentist {

// The treatment patient's feelings, shown through the face switch. Calm and worried share the
// normal face, which holds one look for each; ouch is the pain face.
class PatientMood final : public kit::MoodKeeper {
 public:
  PatientMood() : MoodKeeper(kit::Mood::Worried) {}

  Ref<CharacterControllerScript> faces;
  Ref<Node> calmLook, worriedLook;  // inside the normal face

 private:
  void OnStart() override { ShowLasting(); }
  void Show(kit::Mood mood) override;
};

}  // namespace dentist
