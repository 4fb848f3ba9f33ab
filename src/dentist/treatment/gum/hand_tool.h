#pragma once

#include "dentist/common/drag_tool.h"

namespace dentist {

// How one hand tool passes the work to the next.
class Interactive {
 public:
  virtual void CanIntract() = 0;

 protected:
  ~Interactive() = default;
};

// A tool outside the manager's turns. It sleeps until it is woken, and the press itself lifts it.
class HandTool : public DragTool, public Interactive {
 public:
  void CanIntract() override { WakeAt(returningPos); }
  void CantIntract();

  void ObjectPointerDown() override { DragTool::ObjectBeginDrag(); }
  void ObjectBeginDrag() override {}

  Vec3 returningPos;  // its waiting place in the tray

 protected:
  static constexpr float kGlideSeconds = 0.4f;
  static constexpr Vec2 kBesideFinger{30, 0};

  HandTool();
  void OnCreate() override;
  bool InTurn() const override { return true; }
  void OnPickedUp() override;

  void WakeAt(Vec3 place);
  // Stops answering the finger, and stays where it is.
  void LetGo();
  void SitOn(Node& target, Vec3 offset);
  void GoHome();
  void SlideTo(Vec3 place) { MoveTo(node(), place, Steadily(kGlideSeconds)); }
  void SlideOutLeft() { SlideTo({-507, node().LocalPosition().y}); }
  // Five times up to `top` and 20 down again, in two seconds.
  Routine Stroke(float top);
  void RestartFinishParticle();
};

// Shows a tool that wakes by itself as soon as it is shown, and so must wait out of sight.
class ToolRelay final : public Component, public Interactive {
 public:
  void CanIntract() override { tool->SetActive(true); }

  Ref<Node> tool;
};

}  // namespace dentist
