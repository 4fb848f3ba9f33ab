#pragma once

#include "shell/drag_tool.h"

#include "heart/common/tags.h"

namespace heart {

// The rib cage, once it is cut free. It is lifted onto the hand tray, and later put back.
class HS_Skeleton : public shell::DragTool {
 public:
  HS_Skeleton() { pointerOffset = {-70, 100}; }

  static constexpr const char* kPlace = "SkeletonCut";
  static constexpr Vec2 kOnTray{-45, 164};
  static constexpr float kScaleOnTray = 0.75f;
  static constexpr float kDegreesOnTray = 295;

  void BeginDrag();
  void Drag();
  void EndDrag();

  Ref<Node> plier_colliders;  // the marks of the cuts, which go with it
  Picture restingHeart;  // what the first operation leaves the heart looking like, once reached
  Ref<Node> cloth;  // on the hand tray, laid over it as it settles there; springs in by its PopIn
  Ref<Node> chestCover;  // optional and never shown: where the cloth goes on to cover the chest

 private:
  bool IsFrozen() const override { return IsLocked(node()); }
  void OnTriggerBegin(Node& other) override;
  void LandOn(Node& target, Vec2 place, float scale, float degrees);
  void NextTool(int index);
  void Level2_end();
  void HideSkeletonOnTray() { node().SetActive(false); }
  Routine CoverUp();

  Vec3& returnPosition = slotPosition;
  Vec3 returnRotation;
  bool canMove = false;
};

}  // namespace heart
