#pragma once

#include "dentist/treatment/gameplay_main_manager.h"
#include "dentist/treatment/gum/hand_tool.h"

namespace dentist {

// The scanner, which finds the injury and has the close-up opened.
class FirstTool final : public HandTool {
 public:
  static constexpr const char* kTarget = "FirstToolCollider";

  FirstTool() { pointerOffset = kBesideFinger; }
  void CanIntract() override;

  Ref<Node> firstToolImage;
  Ref<GameplayMainManager> nextTool;

 private:
  void OnCreate() override;
  void OnHit(Node& other) override;
  Routine MoveBackE();
};

// The gel. Child 0 of its target is the gel on the wound.
class GumFillingTool final : public HandTool {
 public:
  static constexpr const char* kTarget = "GelCollider";
  static constexpr Vec2 kArrival{213, 94};

  GumFillingTool() { pointerOffset = kBesideFinger; }
  void CanIntract() override { WakeAt(kArrival); }

  Ref<Image> imgGel;
  Ref<Node> nextTool;

 private:
  void OnCreate() override;
  void OnHit(Node& other) override;
  Routine MoveBackE();
};

// The needle. It stays in the hand from stitch to stitch, and its last one closes the close-up.
class SewTool final : public HandTool {
 public:
  static constexpr const char* kTarget = "GumStitch";
  static constexpr Vec2 kArrival{282, 311};
  static constexpr int kStitches = 6;

  SewTool() { pointerOffset = kBesideFinger; }
  void CanIntract() override;

  Ref<Image> imgCut;
  std::array<Picture, kStitches> cutSprite;  // after each stitch
  std::array<Ref<Node>, kStitches> cutColliders;
  int stitchCount = 0;
  Ref<GameplayMainManager> nextTool;

 private:
  void OnHit(Node& other) override;
  Routine CanMoveE();
  Routine MoveBackE();
};

}  // namespace dentist
