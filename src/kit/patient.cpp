/*
 * Layers a patient from sprites and puts a PatientFace on the root to work the face and lids.
 * Patient adds the body and blanket ahead of the head, and PatientHead skips them; both go through
 * AddHead.
 */
#include "kit/patient.h"

namespace kit {
namespace {

void AddHead(Node& root, int patient, const PatientOptions& options) {
  Node& head = root.Sprite("Head", PatientPicture(patient, "head"));
  Image& face = head.Child("Face").Add<Image>();
  Image& lids = head.Sprite("Lids", ClosedLids(patient)).image();
  lids.SetEnabled(false);
  root.Add<PatientFace>(patient, face, lids, options.mood, options.faceFolder).blinks =
      options.blinks;
}

}  // namespace

Node& Patient(Node& parent, int patient, const PatientOptions& options) {
  Node& root = parent.Child("Patient");
  root.Sprite("Body", PatientPicture(patient, options.gown ? "gown" : "body"));
  // Added even when switched off, so the root has the same children whatever the options.
  root.Sprite("Blanket", "kit/blanket").SetActive(options.blanket);
  AddHead(root, patient, options);
  return root;
}

Node& PatientHead(Node& parent, int patient, const PatientOptions& options) {
  Node& root = parent.Child("Patient");
  AddHead(root, patient, options);
  return root;
}

}  // namespace kit
