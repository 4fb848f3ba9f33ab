/*
 * Assembles the parts that the sight tests share: a patient seated in a chair, the nurse with her
 * speech bubble, and a hand that hints at the next move. Each function returns the part that a
 * scene goes on to place or fill.
 */
#include "eye/common/scenes/test_room.h"

namespace eye {

Node& SeatedPatient(Node& parent, int kitPatient, kit::Mood mood) {
  Node& patient =
      kit::Patient(parent, kitPatient, {.mood = mood, .blanket = false, .faceFolder = kFaces});
  // First among the patient's children, so that the chair is drawn behind her.
  patient.Sprite("Chair", "eye/chair").SetSiblingIndex(0);
  return patient;
}

Text& AddInstruction(Node& canvas, std::string words) {
  Node& corner = canvas.Child("Instruction").At(0, 712);
  corner.Sprite("Nurse", "kit/nurse_portrait").At(-446, 0).Scaled(1.1f);
  Node& bubble = corner.Sprite("Bubble", "eye/sight/bubble");
  return kit::Speech(bubble, std::move(words), 48, {590, 140});
}

GuideHand& AddIdleHint(Node& parent, float patience, std::function<GuideHand::Move()> nextMove) {
  GuideHand& guide = AddGuideHand(parent);
  guide.patience = patience;
  guide.nextMove = std::move(nextMove);
  guide.node().Descendant("Hand")->At(10, -28);  // clear of the sign that it points out
  return guide;
}

}  // namespace eye
