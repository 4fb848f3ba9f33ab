#pragma once

#include "shell/drag_tool.h"

namespace foot {

// A long tool that would stand on its tip in the basin lies down in it instead: turned about its
// tip once it has come to rest in its slot, and upright again the moment it is taken up or leaves.
// Its slot is placed so that, lying, it lies across the bowl.
class LiesInTheBasin final : public Component {
 public:
  Ref<shell::DragTool> tool;
  float turn = -80;  // degrees, lying

 private:
  void OnEnable() override { fresh_ = true; }
  void OnLateUpdate() override;
  bool AtRest() const;

  bool lying_ = false;
  bool fresh_ = true;
};

}  // namespace foot
