#pragma once

#include "dentist/face/face_rotation.h"

namespace dentist {

// The five faces of the check-up. The plain one stays on once shown, so the others must cover it.
class SetExpression final : public Component {
 public:
  void Happy() { Show(*happyGO); }
  void Normal() { Show(*normalGO); }
  void Simple() { Show(*simpleGO); }
  // Turns happy after four seconds, whatever is shown meanwhile.
  void Pain();
  // Shakes until another face is shown.
  void PainExtreme();
  void DisableAll();

  void StartFace() { _faceRotation->StartFaceAnim(); }
  void StopFace() { _faceRotation->StopFaceAnim(); }

  Ref<Node> happyGO, normalGO, painGO, simpleGO, painExtreme;
  Ref<Tweener> _tweenBase;
  Ref<FaceRotation> _faceRotation;

 private:
  void Show(Node& face);
};

// Places in CharacterControllerScript's faces.
namespace Expressions {
inline constexpr int normal = 0, happy = 1, pain = 2;
}  // namespace Expressions

// Shows one of three faces.
class CharacterControllerScript final : public Component {
 public:
  static constexpr int SIZE = 3;

  void Normal() { Show(Expressions::normal); }
  void Happy() { Show(Expressions::happy); }
  void Pain() { Show(Expressions::pain); }

  std::array<Ref<Node>, SIZE> characterExpressions;
  // The blinking eyes. They lie under the faces and are never switched off, or their blink would
  // end with the first change of face.
  Ref<Node> eyeBlink;

 private:
  void Show(int expression);
};

// Plays its frames on the node's image, holds, plays them backwards, and holds again.
class CharacterExpressionAnim final : public Component {
 public:
  std::vector<Picture> spriteOfExpression;

 private:
  void OnEnable() override;
  Routine Animate();
};

}  // namespace dentist
