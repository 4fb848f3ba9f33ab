#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The stapler: each touch of the cut's next stitch place puts a staple in. Five stitches.
class StaplerScript final : public SurgeryTool {
 public:
  StaplerScript();

  Ref<Node>& moveableStapler = inHand;
  Ref<Node> bandage;  // the next tool
  Ref<Node> staplerHandle;
  Ref<Node> tray;
  Ref<Node> cutClose;
  std::array<Picture, 6> stitches;  // [1] to [5]: the cut after each stitch
  int count = 0;
  std::array<Ref<Node>, 5> emptyColliders;  // where the next stitch goes; [0] is on from the start

 private:
  void OnContact(Node& other) override;
  Routine HandleAnim();
  Routine ParticleAnim();
};

}  // namespace foot
