#pragma once

#include <optional>

#include "shell/drag_tool.h"

namespace foot {

// How a tool rests in the basin. A long tool that would stand on its tip lies down in it instead:
// turned about its tip once it has come to rest in its slot, and upright again the moment it is
// taken up or leaves; its slot is placed so that, lying, it lies across the bowl. A small tool is
// shown larger while it rests, so that it fills the basin as a child looks for it.
class LiesInTheBasin final : public Component {
 public:
  Ref<shell::DragTool> tool;
  float turn = -80;  // degrees, lying
  float size = 1;    // at rest, to its size in the hand

 private:
  void OnEnable() override { fresh_ = true; }
  void OnLateUpdate() override;
  bool AtRest() const;

  bool lying_ = false;
  bool fresh_ = true;
  std::optional<Vec3> handScale_;
};

}  // namespace foot
