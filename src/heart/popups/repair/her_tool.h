#pragma once

#include "heart/popups/popup_tools.h"
#include "heart/popups/repair/her_sub_manager.h"

namespace heart {

// A tool of the heart repair. It is taken up by a press, and has a pointing hand of its own.
class RepairTool : public HandGuideOn<shell::DragTool>, public PipeFollower {
 public:
  RepairTool() { pointerOffset = {-150, 150}; }

  // Makes the tool ready.
  void NextPipe() override;
  virtual void ObjectPointerDown();
  virtual void ObjectDrag();
  virtual void ObjectPointerUp();

  bool canMove = false;
  Vec3& stationartyPos = slotPosition;  // its place in the tray
  // Its looks in the tray and in the hand, if it has two.
  Ref<Node>& stationaryGO = inTray;
  Ref<Node>& moveableGO = inHand;
  Ref<Node> hintParent;  // shown while it is held
  Ref<HER_SubManager> manager;

 protected:
  void OnStart() override;

  // Sends the hand to the first target that is still free.
  void ShowTheWay();
  // Stops the glide and the pulse, and shows the look in the hand.
  void TakeUp();
  // Takes it out of the player's hand.
  void Place();
  Routine PopE(float peak = 1.2f, float rest = 1);
  void GlideHome();
  void SetTouching(bool on) { SwitchTrigger(on); }

  bool isBegin = false;  // it has been pressed
};

// A place on the heart that a tool treats.
class RepairTarget : public Component {
 public:
  // It takes no further tool.
  void Take();
  void EnableParticle();

  Ref<Node> hint;
  Ref<Node> particle;
  Event onTreated;
};

}  // namespace heart
