#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// A dish waits here, off the left of the screen, and comes back here when it has served.
inline constexpr Vec2 kDishAway{-615, 0};

class SlidingDish : public Component {
 public:
  void TweenEnable() { node().Require<PositionTweener>().SetEnabled(true); }
  void SendAway() { MoveTo(node(), kDishAway, Swiftly(0.5f)); }
};

// Takes a piece out of the mouth, and holds on to it until it touches the dish.
class GrippingTool : public TreatmentTool {
 public:
  bool IsCarrying() const override { return haveAlreadyLeaf; }

  const char* const pieceTag;
  const char* const trayTag;

 protected:
  GrippingTool(int index, const char* pieceTag, const char* trayTag)
      : TreatmentTool(index), pieceTag(pieceTag), trayTag(trayTag) {}

  // The piece goes at the end of the frame.
  virtual void Grip(Node& piece) = 0;
  virtual void Drop() = 0;

 private:
  void OnHit(Node& other) override;

  bool haveAlreadyLeaf = false;
};

}  // namespace dentist
