#pragma once

#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/sound_controller_script.h"
#include "foot/tool_dirt/support.h"

namespace foot::tool_dirt {

// What every tool that removes dirts from the leg holds: its own collider, its drag controller, the
// tag it treats, and how many it has removed of how many.
class DirtTool : public Component {
 public:
  Ref<Collider> thisGameObjectCollider;
  Ref<MoveTool_Controller> thisGameObjectMoveTool_Controller;
  std::string tagtoCheck;
  int dirtCount = 0;
  int numberOfDirtsToRemove = 1;
  Ref<Node> GO_gameplayManager;
  // How long a full bar shows before it goes.
  static constexpr float kBarStaysFull = 0.6f;

 protected:
  void OnCreate() override;

  MoveTool_Controller& controller() { return *thisGameObjectMoveTool_Controller; }
  // A contact counts for the tool's tag during a drag.
  bool Counts(const Node& other) const;
  bool IsLastDirt() const { return dirtCount >= numberOfDirtsToRemove; }
  // Drawn on top, both colliders off, out of the player's hand and onto the dirt, hint hidden,
  // and posed where the dirt wants it.
  void LockOn(Node& dirt);
  void SwitchOwnCollider(bool on) { thisGameObjectCollider->SetEnabled(on); }
  // Locked and sliding out.
  void Out();
  void HandOverAfter(float seconds);
  void HandOverNow();
  // The bar shows how much of all the tool's dirts is gone, the one in hand at `alpha`: it never
  // runs back, nor goes, between two of them.
  void ShowShareDone(const Ref<ProgressBar>& bar, float alpha);
  // A dirt is done: after the last, the bar shows full a moment, then goes.
  void BarDoneWithDirt(const Ref<ProgressBar>& bar);
  template <class Method>
  void Tell(Method method) {
    TellPatient(GO_gameplayManager, method);
  }

 private:
  Routine HideBarSoon(Ref<ProgressBar> bar);
};

// Wipes a dirt away, a tenth at each new contact.
class CottonToolScript final : public DirtTool {
 public:
  Ref<Node> GO_spriteWithDirt;
  Color alphaColor;
  Ref<ProgressBar> bar;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine Done();
};

}  // namespace foot::tool_dirt
