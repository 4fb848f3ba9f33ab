#pragma once

#include "dentist/face/patient_mood.h"

// The patient in the chair, with the mouth wide open. Every place here is on the canvas.
namespace dentist {

// A tooth's picture is 80 x 104 round its middle, with the gum at the top. The lower teeth are the
// same picture upside down.
struct ToothPlace {
  Vec2 at;
  Vec2 scale;
  float degrees;
};

// Both rows run from the left of the screen to the right: 3 and 4 are the front teeth.
inline constexpr std::array<ToothPlace, 8> kUpperTeeth{{
    {{-229, 32}, {0.62f, 0.66f}, 14},
    {{-178, 54}, {0.74f, 0.8f}, 9},
    {{-115, 68}, {0.88f, 0.92f}, 4},
    {{-41, 70}, {1.04f, 1.06f}, 1},
    {{41, 70}, {1.04f, 1.06f}, -1},
    {{115, 68}, {0.88f, 0.92f}, -4},
    {{178, 54}, {0.74f, 0.8f}, -9},
    {{229, 32}, {0.62f, 0.66f}, -14},
}};
inline constexpr std::array<ToothPlace, 8> kLowerTeeth{{
    {{-214, -140}, {0.68f, -0.68f}, -26},
    {{-164, -180}, {0.8f, -0.78f}, -17},
    {{-103, -205}, {0.86f, -0.84f}, -9},
    {{-35, -215}, {0.88f, -0.86f}, -3},
    {{35, -215}, {0.88f, -0.86f}, 3},
    {{103, -205}, {0.86f, -0.84f}, 9},
    {{164, -180}, {0.8f, -0.78f}, 17},
    {{214, -140}, {0.68f, -0.68f}, 26},
}};

// The upper tooth that goes black.
inline constexpr int kBigTooth = 4;

inline constexpr Vec2 kMouthMiddle{0, -66};  // the opening is 544 x 464
inline constexpr Vec2 kTongue{0, -112};      // about 330 x 120 of it shows
inline constexpr Vec2 kUpperGum{0, 142};     // a band about 40 high over the front teeth
inline constexpr Vec2 kLowerGum{0, -278};
inline constexpr Vec2 kNose{0, 236};
inline constexpr Vec2 kRightEye{118, 322};

struct Mouth {
  PatientMood& face;  // calm, worried, ouch or happy
  Node& behindTeeth;  // over the tongue
  std::array<Ref<Node>, 8> upperTeeth, lowerTeeth;
};

// Begins with the opaque backdrop.
Mouth AddPatientInChair(Node& canvas);

// A picture in a tooth's own pose. The shape to draw on is #tooth in dentist/mouth/_teeth.svg.
Node& AddOnTooth(Node& parent, std::string name, const Picture& picture, const ToothPlace& tooth);

}  // namespace dentist
