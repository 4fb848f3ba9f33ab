/*
 * Switches the patient's faces by turning nodes on and off, and plays frame animations on a single
 * image.
 */
#include "dentist/face/expressions.h"

namespace dentist {

void SetExpression::Pain() {
  Show(*painGO);
  CallAfter(4, &SetExpression::Happy);
}

void SetExpression::PainExtreme() {
  Show(*painExtreme);
  // Must follow `Show`, which turns the tweener off by way of `DisableAll`.
  _tweenBase->SetEnabled(true);
}

void SetExpression::DisableAll() {
  _tweenBase->SetEnabled(false);
  // Undoes whatever offset the shake had reached.
  _tweenBase->Rewind();
  for (const Ref<Node>& face : {happyGO, normalGO, painGO, painExtreme}) face->SetActive(false);
}

void SetExpression::Show(Node& face) {
  DisableAll();
  face.SetActive(true);
}

void CharacterControllerScript::Show(int expression) {
  for (int i = 0; i < SIZE; ++i) characterExpressions[i]->SetActive(i == expression);
}

void CharacterExpressionAnim::OnEnable() {
  StopAllRoutines();
  StartRoutine(&CharacterExpressionAnim::Animate);
}

Routine CharacterExpressionAnim::Animate() {
  // A copy, since reversing it must not disturb the public list.
  std::vector<Picture> frames = spriteOfExpression;
  for (bool forwards = true;; forwards = !forwards) {
    for (const Picture& frame : frames) {
      node().image().picture = frame;
      co_await Seconds(0.05f);
    }
    // Holds 1 second after the forward run and 2 after the backward one.
    co_await Seconds(forwards ? 1 : 2);
    std::ranges::reverse(frames);
  }
}

}  // namespace dentist
