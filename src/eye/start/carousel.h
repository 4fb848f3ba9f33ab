#pragma once

#include "shell/popups/exit.h"

namespace eye {

// Shows one patient's card, and the others in the back row.
class SelectionManager_Eye final : public Component {
 public:
  void LeftButton() { Turn(-1); }
  void RightButton() { Turn(1); }
  void DisableAllFrontCharacters();
  void EnableAllBackCharacters();

  std::vector<Ref<Node>> frontCharacters, backCharacters;

 private:
  void OnStart() override;
  void Turn(int by);

  int selectedCharacterIndex = 0;
};

// A patient's card. It slides in whenever it is shown, and a press starts the check-up.
class CharacterSelect_Eye final : public Component {
 public:
  static constexpr Vec2 kWings{-1083, 0};

  void ObjectPointerDown();

  int characterPrefKey = 1;
  Ref<shell::Exit> exit;
  Ref<Node> loading;

 private:
  void OnEnable() override { MoveTo(node(), {0, 0}, {.local = true}); }
  void OnDisable() override;
  Routine StartCheckUp();
};

}  // namespace eye
