#include "dentist/treatment/scenes/mouth.h"

#include "dentist/common/keys.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr const char* kFolder = "dentist/mouth";

kit::PatientFace& AddEyes(Node& patient) {
  Node& eyes = patient.Child("Eyes").At(0, kRightEye.y);
  Image& face = eyes.Child("Face").Add<Image>();
  Image& lids = eyes.Child("Lids").Add<Image>();
  return eyes.Add<kit::PatientFace>(kPatient, face, lids, kit::Mood::Worried, kFolder);
}

std::array<Ref<Node>, 8> AddRow(Node& patient, std::string_view row,
                                const std::array<ToothPlace, 8>& places) {
  std::array<Ref<Node>, 8> teeth;
  // From the back of the mouth to the front.
  for (const int i : {0, 7, 1, 6, 2, 5, 3, 4}) {
    teeth[i] =
        AddOnTooth(patient, fmt::format("{}Tooth{}", row, i), "dentist/mouth/tooth", places[i]);
  }
  return teeth;
}

}  // namespace

Mouth AddPatientInChair(Node& canvas) {
  Node& patient = canvas.Sprite("Patient", "dentist/mouth/patient");
  kit::PatientFace& face = AddEyes(patient);
  kit::Bob(patient.Sprite("Tongue", "dentist/mouth/tongue").At(kTongue), {0, 6}, 1.3f);
  Node& behindTeeth = patient.Child("BehindTeeth");
  patient.Sprite("LowerGum", "dentist/mouth/lower_gum");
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
