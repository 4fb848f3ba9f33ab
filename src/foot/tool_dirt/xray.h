#pragma once

#include "foot/tool_dirt/move_tool_controller.h"

namespace foot::tool_dirt {

// Lies on the leg while its scanner sweeps, then opens the bone-break panel behind a fade.
class XRayToolScript final : public Component, public NamedMessages {
 public:
  void EnableBreakPanel();
  void Receive(std::string_view message) override {
    if (message == "EnableBreakPanel") EnableBreakPanel();
  }
  bool HasStarted() const { return xRayDirt && xRayDirt->IsSwitchedOn(); }

  Ref<Collider> thisGameObjectCollider;
  Ref<MoveTool_Controller> thisGameObjectMoveTool_Controller;
  std::string tagtoCheck;
  Ref<Node> xRayDirt;
  Ref<Node> boneBreakPanel;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  Routine OpenPanel();
};

// The scanner: it sweeps through its points from its first active frame, then tells the tool.
class XRayToolSupportScript final : public Component {
 public:
  void EnableCircleHint() {
    if (circleHint) circleHint->SetActive(true);
  }
  // Its sweep sets out from where the tool was laid on the leg, near the leg's middle, within
  // `reach` along it, and a good way from its first point, so that the hoop is seen at work from
  // the moment it lands; going on past its first point, it sets out on the far side of it.
  void StartFrom(Vec3 world);
  // How far from the leg's middle it may set out, round the leg all the same, and the least way it
  // travels to its first point.
  static constexpr float kOffMiddle = 30;
  static constexpr float kLeastWay = 150;
  // Along the leg, in the parent's frame: where the hoop may be.
  Vec2 reach{-200, 220};

  std::vector<Vec3> TweenPositions;
  Ref<Node> circleHint;
  Ref<Node> thisTool;
  std::string functionToCallFromTool = "EnableBreakPanel";

 private:
  void OnStart() override { StartRoutine(&XRayToolSupportScript::DoXRay); }
  Routine DoXRay();
};

// Keeps its node where it was on the screen, whatever its parent does.
class XRayPositionController final : public Component {
 public:
  Vec3 myActualPosition;

 private:
  void OnStart() override { myActualPosition = node().Position(); }
  void OnLateUpdate() override { node().SetPosition(myActualPosition); }
};

// The close-up of the broken bone; the screwdriver's message closes it and ends the level.
class BoneBreakPanelScript final : public Component {
 public:
  void EnableBoneBreakPanel() { node().SetActive(true); }
  void DisableBoneBreakPanel(int /*unused*/) { StartRoutine(&BoneBreakPanelScript::Close); }

 private:
  // The flash rises for this long before the board goes, within the wait before it goes.
  static constexpr float kFlash = 0.5f;
  Routine Close();
};

}  // namespace foot::tool_dirt
