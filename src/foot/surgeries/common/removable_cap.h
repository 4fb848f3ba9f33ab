#pragma once

#include "engine/engine.h"

namespace foot {

// The cap of a tube or the lid of a jar, on the tool's node: off while the tool is used, back on
// after. The cap's node has a position and a rotation tweener whose forward play takes it off.
class RemovableCap final : public Component {
 public:
  void CapAnimation();
  Ref<Node> cap;
  bool isCapRemoved = false;

 private:
  Routine TakeOff();
  Routine PutOn();
};

}  // namespace foot
