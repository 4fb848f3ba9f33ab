#pragma once

#include "eye/cleaning/game_play2_manager.h"
#include "eye/common/tray_tool.h"

namespace eye {

// One tap puts it on the eye. It can also be dragged, if a scene binds that.
class Catcher final : public TrayTool {
 public:
  Catcher() : TrayTool("eye/cleaning/catcher", "eye/cleaning/catcher_on_tray") {}

  void ObjectPointerDown() override;
  void OldObjectPointerDown() { PickUp(); }
  void ObjectDrag() override { FollowPointer(); }
  void ObjectPointerUp() override { ReturnToTray(); }

  Ref<GamePlay2Manager> _gamePlay2Manager;
  Ref<Node> catcherParent;
  Ref<Tweener> _tweenScaleOfCatcher;
  bool canPress = true;
  Event onPlaced;

 private:
  Routine OpenTheEye();
};

// A tool that can be taken only in its turn. Its targets do the counting.
class CleaningTool : public TrayTool {
 public:
  void ObjectBeginDrag() override;
  void ObjectDrag() override;
  // Also runs for a tool that was never taken, which sets the due one pulsing. A tool whose job
  // is done shrinks away on its way home.
  void ObjectPointerUp() override;

  bool IsDue() const { return _gamePlay2Manager->MayTake(number_); }
  bool IsSpent() const { return _gamePlay2Manager->canSelectToolCount > number_; }

  Ref<GamePlay2Manager> _gamePlay2Manager;
  Ref<Node> hints;
  // As a spent tool shrinks away: its place on the tray is ticked off.
  Event onGone;

 protected:
  CleaningTool(int number, Picture movable, Picture stationary)
      : TrayTool(std::move(movable), std::move(stationary)), number_(number) {}

  virtual void OnTaken() {}
  virtual void OnPutBack() {}
  virtual bool LeavesWhenSpent() const { return true; }

  bool gone_ = false;

 private:
  int number_;
};

class Tweezer final : public CleaningTool {
 public:
  Tweezer();

  void ObjectPointerUp() override;
  void GoBack();

 private:
  void OnTaken() override { LogDebug("Begin"); }
  bool LeavesWhenSpent() const override { return false; }  // the tray swap takes it away
  void OnTriggerBegin(Node& other) override;

  Picture spriteOfMoveableTweezer1 = "eye/cleaning/tweezer_with_bug_1";
  Picture spriteOfMoveableTweezer2 = "eye/cleaning/tweezer_with_bug_2";
  bool canMove = true;
  int count = 0;
};

class Laser final : public CleaningTool {
 public:
  Laser();

  void ObjectEndDrag() override;
  void TargetRemoved();

  Ref<Particles> sparks;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine Blink();

  Picture firingSprite_ = "eye/cleaning/laser_firing";
  bool isCollided = false;
};

class Shower final : public CleaningTool {
 public:
  Shower();

  Ref<Particles> showerParticle;

 private:
  void OnTaken() override;
  void OnPutBack() override;
};

// Once the eye is dry, the used tissue is gone as it leaves the hand: it never refills its box.
class Tissue final : public CleaningTool {
 public:
  Tissue();

  void ObjectPointerUp() override;
};

}  // namespace eye
