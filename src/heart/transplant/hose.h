#pragma once

#include "engine/engine.h"

namespace heart {

// A hose that hangs between this node and another, for as long as that one shows. Its children are
// its links, each a picture that lies along the x axis.
class Hose : public Component {
 public:
  Ref<Node> end;  // the hose leaves it downwards

 private:
  void OnLateUpdate() override;
};

}  // namespace heart
