/*
 * Draws the patient from back to front: the patient's own picture, the eyes and faces, the tongue,
 * an empty layer, the lower gum and then the two rows of teeth. Nodes made later cover earlier
 * ones, so the order of the calls is the order of the layers. The mood, the empty layer and the
 * teeth are returned for the caller to work on.
 */
#include "dentist/treatment/scenes/mouth.h"

#include "dentist/face/eye_blinks.h"
#include "kit/kit.h"

namespace dentist {
namespace {

Picture Art(std::string_view name) { return fmt::format("dentist/mouth/{}", name); }

// The eyes blink on under the three faces; the happy and pain faces cover them.
PatientMood& AddFace(Node& patient) {
  Node& eyes = patient.Child("Eyes").At(0, kRightEye.y);
  auto& faces = eyes.Add<CharacterControllerScript>();
  faces.eyeBlink = eyes.Sprite("EyeBlink", Art("eyes_open"));
  auto& blink = faces.eyeBlink->Add<SpriteRendererEyeBlink>();
  blink.spriteEyeFullOpen = Art("eyes_open");
  blink.spriteEyeHalfClose = Art("eyes_half");
  blink.spriteEyeFullClosed = Art("eyes_closed");

  Node& normal = eyes.Child("NormalFace");
  auto& mood = eyes.Add<PatientMood>();
  mood.faces = faces;
  mood.calmLook = normal.Sprite("Calm", Art("brows_calm")).Hidden();
  mood.worriedLook = normal.Sprite("Worried", Art("worried_1"));
  mood.worriedLook->Add<CharacterExpressionAnim>().spriteOfExpression = {
      Art("worried_1"), Art("worried_2"), Art("worried_3"), Art("worried_4")};
  // The normal face is a group of the calm and worried looks, with the worried one showing first;
  // the happy and pain faces start hidden.
  faces.characterExpressions = {normal, eyes.Sprite("HappyFace", Art("face_happy")).Hidden(),
                                eyes.Sprite("PainFace", Art("face_ouch")).Hidden()};
  return mood;
}

std::array<Ref<Node>, 8> AddRow(Node& patient, std::string_view row,
                                const std::array<ToothPlace, 8>& places) {
  std::array<Ref<Node>, 8> teeth;
  // From the back of the mouth to the front.
  for (const int i : {0, 7, 1, 6, 2, 5, 3, 4}) {
    // Only the order of creation jumps about: each tooth is stored under its own index, so
    // teeth[i] still matches places[i].
    teeth[i] =
        AddOnTooth(patient, fmt::format("{}Tooth{}", row, i), "dentist/mouth/tooth", places[i]);
  }
  return teeth;
}

}  // namespace

Mouth AddPatientInChair(Node& canvas) {
  Node& patient = canvas.Sprite("Patient", "dentist/mouth/patient");
  PatientMood& face = AddFace(patient);
  kit::Bob(patient.Sprite("Tongue", "dentist/mouth/tongue").At(kTongue), {0, 6}, 1.3f);
  Node& behindTeeth = patient.Child("BehindTeeth");
  patient.Sprite("LowerGum", "dentist/mouth/lower_gum");
  // Braced initialisers are evaluated from left to right, so the upper row is made before the
  // lower.
  return {face, behindTeeth, AddRow(patient, "Upper", kUpperTeeth),
          AddRow(patient, "Lower", kLowerTeeth)};
}

Node& AddOnTooth(Node& parent, std::string name, const Picture& picture, const ToothPlace& tooth) {
  return parent.Sprite(std::move(name), picture)
      .At(tooth.at)
      .Scaled(tooth.scale.x, tooth.scale.y)
      .Turned(tooth.degrees);
}

}  // namespace dentist
