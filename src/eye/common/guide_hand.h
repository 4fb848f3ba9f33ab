#pragma once

#include "engine/engine.h"

namespace eye {

// Shows what to do next while no finger is down: its child 0, a hand, travels from a tool to where
// the tool goes.
class GuideHand final : public Component {
 public:
  struct Step {
    std::function<bool()> isDue;
    Ref<Node> tool;
    // The hand goes to the first whose trigger is live. With none it stays on the tool.
    std::vector<Ref<Node>> targets = {};
  };

  // The first that is due is shown.
  std::vector<Step> steps;

 private:
  void OnUpdate() override;

  int shown_ = -1;
  float seconds_ = 0;
};

}  // namespace eye
