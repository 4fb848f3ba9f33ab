#pragma once

#include "foot/shell/game_manager.h"
#include "foot/shell/hint_controller.h"
#include "foot/shell/tool_controller_script.h"
#include "shell/drag_tool.h"

namespace foot {

// How a tool glides home: a quarter of a second, at an even pace, in its slot.
inline constexpr float kHomeSeconds = 0.25f;
// How long a used tool is seen lying home in the basin before the basin takes it away.
inline constexpr float kRestsInTheBasin = 0.2f;
inline TweenOptions Linear(float seconds) {
  return {.time = seconds, .ease = Ease::Linear, .local = true};
}

// The frame of every tool of the foot surgeries. The player drags it from its tray slot onto the
// foot; its trigger meets tagged targets; when its work is done it locks itself ("NotMove"),
// glides home and hands over through the tray. A tool counts a contact only while it is in the
// player's hand and not locked, so that a tool gliding home across a target does nothing to it.
class SurgeryTool : public shell::DragTool {
 public:
  // Bound to the tool's pointer events.
  void BeginDrag();
  void Drag();
  void EndDrag();

  // At rest in its slot, free and ready for the player's next drag.
  bool IsWaiting() const {
    const Vec3 off = node().LocalPosition() - slotPosition;
    return !IsHeld() && !IsFrozen() && std::abs(off.x) + std::abs(off.y) < 1;
  }

  Vec3& FinalPos = slotPosition;
  Vec3 ItemPos;           // where the current drag began
  Ref<Node> imageToMove;  // the tool itself, from the start of a drag to its end
  Hints hints;            // shown while the tool is held
  Ref<HintController> hintController;
  Ref<ToolControllerScript> toolController;
  Ref<GameManager> gameManager;
  // How long a tool let go takes to glide home.
  float homeSeconds = kHomeSeconds;

 protected:
  // Before the frame's own begin and after its own end; neither is called for a locked tool.
  virtual void OnBeginDrag() {}
  virtual void OnEndDrag() {}
  // A contact begins while the tool is held and free.
  virtual void OnContact(Node& /*other*/) {}
  // Every contact end, held or not.
  virtual void OnContactEnd(Node& /*other*/) {}

  // Home, under its slot, without the player.
  void MoveHome() { GlideHome(Linear(homeSeconds)); }
  void HandOver(Node& next) { toolController->ToolChange(node(), next); }
  // As a tool that hurts begins its work on the foot.
  void Wince() { toolController->Wince(); }
  void Cheer() { toolController->Cheer(); }
  Image& image() { return node().image(); }

 private:
  void OnTriggerBegin(Node& other) final;
  void OnTriggerEnd(Node& other) final { OnContactEnd(other); }
};

// The image of a target, whose alpha a tool wears down.
inline float AlphaOf(Node& target) { return target.image().color.a; }
// Sets the alpha as a tool does: full white, unclamped.
inline void SetAlpha(Node& target, float alpha) { target.image().color = Color{1, 1, 1, alpha}; }
inline void LowerAlpha(Node& target, float by) { SetAlpha(target, AlphaOf(target) - by); }
inline void SwitchCollider(Node& target, bool on) { target.Require<Collider>().SetEnabled(on); }

}  // namespace foot
