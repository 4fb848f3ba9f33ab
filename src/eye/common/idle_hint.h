#pragma once

#include "engine/engine.h"

namespace eye {

// Shows the next move with a hand, whenever the player has touched nothing for a while.
class IdleHint final : public Component {
 public:
  struct Move {
    Node* from = nullptr;  // none: there is nothing to show just now
    Node* to = nullptr;    // none: a tap
  };

  Ref<Node> hand;
  float patience = 3;  // seconds
  std::function<Move()> nextMove;

 private:
  void OnUpdate() override;

  float idle_ = 0;
};

}  // namespace eye
