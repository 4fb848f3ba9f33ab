#pragma once

#include "engine/engine.h"

namespace eye {

// Whenever it is shown, lights its stars one after another, and later hides itself.
class HintForStar final : public Component {
 public:
  std::vector<Ref<Node>> hintStar;

 private:
  void OnEnable() override { StartRoutine(&HintForStar::LightStars); }
  Routine LightStars();
};

// Whenever it is shown, dwindles and hides.
class StarHint final : public Component {
 private:
  void OnEnable() override { StartRoutine(&StarHint::Dwindle); }
  Routine Dwindle();
};

// Dwindles and is gone.
class Star final : public Component {
 private:
  void OnCreate() override;
};

// Follows the pointer, pressed or not.
class TrailRendererWire : public Component {
 private:
  void OnUpdate() override { node().SetPosition(PointerWorld()); }
};

// Drops a star wherever the pointer is, ten times a second.
class StarTrailGenerator final : public TrailRendererWire {
 public:
  Ref<Node> parentOfStar;
  Picture starGO;

 private:
  void OnEnable() override { StartRoutine(&StarTrailGenerator::DropStars); }
  Routine DropStars();
};

}  // namespace eye
