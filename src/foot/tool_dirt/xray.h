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
  Routine Close();
};

}  // namespace foot::tool_dirt
