/*
 * Builds the patient in layers: body and bib at the back, and over them five whole heads on one
 * base, of which the worried one is shown at first. SetExpression is handed each head, the neck's
 * rotation and the base's pulse, and so has all it needs to change his face.
 */
#include "dentist/check_up/scenes/seated_patient.h"

#include "dentist/common/keys.h"
#include "dentist/face/eye_blinks.h"
#include "kit/kit.h"

namespace dentist {
namespace {

using kit::Mood;

// A whole head, so that it covers whichever face lies under it.
Node& AddFace(Node& base, std::string name, Mood mood) {
  Node& head = base.Sprite(std::move(name), kit::PatientPicture(kPatient, "head")).Hidden();
  // A check-up does not hurt: where the ward's child would cry, he only looks uneasy.
  const Picture face = mood == Mood::Ouch
                           ? Picture(fmt::format("dentist/faces/uneasy_{}", kPatient))
                           : kit::FacePicture(kPatient, mood);
  head.Sprite("Face", face);
  return head;
}

// Gives the head back so that the call can wrap AddFace. The lids are a child of the head and hide
// along with it.
Node& Blinking(Node& head) {
  head.Sprite("Lids", kit::ClosedLids(kPatient)).Add<EyeBlinkCanvas>();
  return head;
}

}  // namespace

SetExpression& AddSeatedPatient(Node& parent) {
  constexpr Vec2 kNeck{0, -130};
  Node& patient = parent.Child("Patient");
  patient.Sprite("Body", kit::PatientPicture(kPatient, "body"));
  patient.Sprite("Bib", "dentist/checkup/bib");
  Node& neck = patient.Child("Neck").At(kNeck);
  // Undoes the neck's offset, -130 + 130 = 0, so the heads line up with the body and yet turn
  // about the neck.
  Node& base = neck.Child("FaceBase").At(-kNeck);

  auto& faces = patient.Add<SetExpression>();
  faces._faceRotation = neck.Add<FaceRotation>();
  faces._tweenBase = kit::Pulse(base, 1.025f, 0.1f);
  faces._tweenBase->SetEnabled(false);
  faces.simpleGO = Blinking(AddFace(base, "SimpleFace", Mood::Calm));
  faces.normalGO = Blinking(AddFace(base, "NormalFace", Mood::Worried));
  faces.normalGO->Sprite("Toothache", "dentist/checkup/toothache");
  faces.happyGO = AddFace(base, "HappyFace", Mood::Happy);
  faces.painGO = AddFace(base, "PainFace", Mood::Ouch);
  // Drawn just like the pain face; only the node is another.
  faces.painExtreme = AddFace(base, "ExtremePainFace", Mood::Ouch);
  faces.normalGO->SetActive(true);
  return faces;
}

}  // namespace dentist
