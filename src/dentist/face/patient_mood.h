#pragma once

#include "dentist/face/expressions.h"
#include "kit/patient_face.h"

namespace dentist {

// The treatment patient's feelings, shown through the face switch. Calm and worried share the
// normal face, which holds one look for each; ouch is the pain face.
class PatientMood final : public Component {
 public:
  // The lasting mood. It shows at once, and ends any reaction.
  void SetMood(kit::Mood mood);
  // Shows a mood for a while, then the lasting one again.
  void React(kit::Mood mood, float seconds);
  kit::Mood ShownMood() const { return shown_; }

  Ref<CharacterControllerScript> faces;
  Ref<Node> calmLook, worriedLook;  // inside the normal face
  kit::Mood lasting = kit::Mood::Worried;

 private:
  void OnStart() override { Show(lasting); }
  void Show(kit::Mood mood);
  void EndReaction() { Show(lasting); }

  kit::Mood shown_ = kit::Mood::Worried;
};

}  // namespace dentist
