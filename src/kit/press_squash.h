#pragma once

#include "engine/engine.h"

namespace kit {

// On a button's face: gives way under the finger. The button's own scale stays free for tweens.
class PressSquash final : public Component {
 public:
  explicit PressSquash(Button& button) : button_(button) {}

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Ref<Button> button_;
};

}  // namespace kit
