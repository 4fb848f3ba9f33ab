#pragma once

#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// A reel of thread, from which the player pulls the needle.
class HS_Sew : public Dispenser {
 public:
  // The finger that made the first stitch keeps the needle.
  void Drag() override;
  void EndDrag() override;
  const Nodes& Hints() const override;

  Nodes vein_hints, cut_hints;
  int turn = 0;  // 0 shows the veins' hints, 1 the cut's
};

// The needle. Its name says what it sews. A stitch point's child 0 is the stitch, and child 1 its
// hint.
class HS_SewCollision : public Component {
 public:
  static constexpr const char* kVeinNeedle = "moving_sew";
  static constexpr const char* kCutNeedle = "moving_stitchsew";
  static constexpr std::string_view kVeinTag = "SewVeinColliderTag";
  static constexpr std::string_view kCutTag = "SewCutColliderTag";
  static constexpr Vec2 kPlace{5, -62};

  void Drag();
  void EndDrag();

  Ref<HS_Sew> tray_sew;
  Ref<Node> heart;  // the sewn veins become part of it
  Event onDone;

 private:
  void OnTriggerBegin(Node& other) override;
  bool SewsVeins() const { return node().name == kVeinNeedle; }
  Routine SewAnimation(Ref<Node> point);
  Routine SewBack();

  int sew = 0;
};

}  // namespace heart
