#pragma once

#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// A box of clips, from which the player takes one at a time.
class HS_Clips : public Dispenser {
 public:
  Nodes clip_hints;

 private:
  void OnPickedUp() override { moving_tool->image().SetEnabled(true); }
  const Nodes& Hints() const override { return clip_hints; }
};

// The clip in the hand. A spot's child 0 is the clip once it is set, and child 1 its hint.
class HS_ClipCollision : public Component {
 public:
  static constexpr std::string_view kSpotTag = "ClipColliderTag";
  static constexpr int kClips = 11;

  Ref<HS_Clips> tray_clip;
  Ref<Node> clipcoll, pliercoll;  // the groups of spots, which end up under `skeletonParent`
  Ref<Node> skeletonParent;

 private:
  void OnTriggerBegin(Node& other) override;

  int clip = 0;
};

}  // namespace heart
