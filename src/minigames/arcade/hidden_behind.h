#pragma once

#include "engine/engine.h"

namespace arcade {

// Draws its node's canvas group not at all while any of `panels` is open: for a screen's title or
// menu that would otherwise show round a panel's edges, or fade out over a panel that shows at
// once. It changes nothing of what the node does, only whether it is seen.
class HiddenBehindPanels final : public Component {
 public:
  std::vector<Ref<Node>> panels;

 private:
  void OnLateUpdate() override;
};

}  // namespace arcade
