#pragma once

#include "engine/engine.h"

namespace eye {

// A frame on the shelf. A tap flies it onto the face, or offers the video that unlocks it.
class TrayGlassesTool final : public Component {
 public:
  // In the units of glassGO's parent.
  static constexpr Vec2 kFliesFrom{-794, -364};
  static constexpr Vec2 kOnTheNose{0, 75};

  void ObjectPointerDown();
  void ObjectPointerUp();
  void UnlockGlasses();
  void RewardedVideoComplete() { UnlockGlasses(); }

  Ref<Node> glassGO;  // the frame on the face, shared by all
  Picture spriteOfMovableGlass;
  std::string itemPref;  // the key that unlocks it; a free frame has none, and no badge
  Ref<Node> videoIcon;
  Event onWorn;

 private:
  void OnStart() override;
  void TakeFrameOff();

  bool itemPrefBool = false;  // it may be worn
};

}  // namespace eye
