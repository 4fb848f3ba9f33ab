/*
 * Builds a portrait in layers, a back, a masked window and a rim, and puts a scaled-down patient
 * into the window.
 */
#include "foot/shell/scenes/portrait.h"

namespace foot {
namespace {

constexpr Vec2 kWindow{212, 242};
constexpr float kPatientScale = 0.42f;

}  // namespace

Node& AddPortraitFrame(Node& parent) {
  Node& frame = parent.Child("Portrait");
  frame.Sprite("Back", "foot/portrait_back");
  Node& window = frame.Child("Window");
  window.Add<RectMask>(kWindow, Vec2{0, 0});
  // Added after the window, so patients put in there later still come under it.
  frame.Sprite("Rim", "foot/portrait_rim");
  return window;
}

Node& PatientInFrame(Node& window, int kitPatient, kit::Mood mood) {
  return kit::Patient(window, kitPatient, {.mood = mood, .blanket = false})
      .At(0, 8)
      .Scaled(kPatientScale);
}

}  // namespace foot
