#pragma once

#include "foot/tool_dirt/move_tool_controller.h"

namespace foot::tool_dirt {

// What the bone-setting tools share: their own collider and drag controller.
class BoneTool : public Component {
 public:
  Ref<Collider> thisGameObjectCollider;
  Ref<MoveTool_Controller> thisGameObjectMoveTool_Controller;

 protected:
  void OnCreate() override;
  MoveTool_Controller& controller() { return *thisGameObjectMoveTool_Controller; }
  bool Dragging() const { return thisGameObjectMoveTool_Controller->IsWorking(); }
  void HandOverAfter(float seconds);
};

// The plate beside the bone: it takes the broken pieces away and brings the clean ones.
class HandPlateScript final : public Component, public NamedMessages {
 public:
  // A piece put down on the plate, counted once.
  void Deliver(Node& piece);
  void MoveOut();
  void MoveIn();
  void DisableDirt();
  void EnableCleanDirt();
  void Receive(std::string_view message) override {
    if (message == "MoveIn") MoveIn();
  }

  std::string tagtoCheck;
  int totalDirtsToCollect = 0;
  Vec3 trayMoveInPosition;
  bool hasToEnableCleanDirtOnMoveIn = false, hasToDisableDirtOnMoveOut = false;
  std::vector<Ref<Node>> dirtToMoveOut, dirtToMoveIn;
  int dirtCount = 0;

  // The places on the plate where delivered pieces lie.
  std::vector<Vec3> restingPlaces;
  // Foam over the plate as it leaves to wash the broken pieces, and a twinkle as it comes back with
  // the clean ones.
  Ref<Particles> washBubbles, cleanSparkle;

 private:
  void Sparkle();

  std::vector<Ref<Node>> delivered_;
  void OnTriggerBegin(Node& other) override;
  Routine MoveOutLater();
};

// Carries broken pieces to the plate, then clean pieces back to the bone.
class BoneTweezerToolScript final : public BoneTool {
 public:
  void MoveTrayOut();
  void MoveTrayIn();
  void DisableDirt();
  void EnableCleanDirt();
  bool IsHolding() const { return hasDirt; }
  bool IsPickingClean() const { return isPickingDirts; }

  std::string dirtTag, plateTag, cleanTag, attachTag;
  Ref<Node> GO_TweezerHandle;
  Ref<Node> movingBoneTweezer;
  Ref<HandPlateScript> handPlate;
  std::vector<Ref<Node>> dirtToMoveOut, dirtToMoveIn;
  int numberOfDirtsToRemove = 0, numberOfDirtsToAttach = 0;
  float rotationToPickDirt = 0, rotationToLeaveDirt = 0;
  bool hasToEnableCleanDirtOnMoveIn = false, hasToDisableDirtOnMoveOut = false,
       hasToEnableTweenOnTrigger = false;
  Vec3 trayMoveInPosition, dirtPositionOnTool;
  Ref<Node> cleanBone;
  int dirtstoRemoveCount = 0, dirtstoAttachCount = 0;
  bool hasDirt = false, isPickingDirts = false;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnUpdate() override;
  void Grip(Node& piece);
  void TurnJaw(float degrees);
  Routine Remove();
  Routine Attach();
  void SlidePlate(Vec3 to);

  Ref<Node> gripped_;  // the piece in the tweezers, whatever has become of its parent since
};

// On each bone to set: where the clamp sits on it, and the angle it is turned to.
class BoneSupportScript final : public Component {
 public:
  void SetClampPosition();
  void SetBonePosition();

  Ref<Node> thisTweezerHandle;
  Vec3 thisTweezerHandlePosition, thisTweezerHandleRotation;
  float boneRotation = 0;
  float timeToTween = 0.5f;
};

// Clamps a bone and turns it into place. It sits on the picture in hand.
class BoneTweezerToolScript_2 final : public BoneTool {
 public:
  std::string tagtoCheck;
  int numberOfDirtsToRemove = 1;
  float timeToSetTheBone = 1;
  int dirtCount = 0;
  Ref<Node> thisBone;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  Routine SetBone();
};

// A loose piece that snaps onto what it is put on.
class BrokenBoneScript final : public Component {
 public:
  void SnapOnto(Node& place);

  std::string tagtoCheck;
  Ref<Collider> thisGameObjectCollider;
  Vec3 positionAfterTrigger;
  float rotationAfterTrigger = 0;

 private:
  void OnTriggerBegin(Node& other) override;
  void PlayClick();
};

// On the plate's place on the bone: the fixed plate picture.
class BonePlateSupportScript final : public Component {
 public:
  void EnablePlate();
  bool hasPlate = true;
  Ref<Node> thisPlate;
};

class BonePlateScript final : public BoneTool {
 public:
  std::string tagtoCheck;

 private:
  void OnTriggerBegin(Node& other) override;
};

// On each screw hole: the screw picture that shows once a screw is in.
class ScrewSupportScript final : public Component {
 public:
  void EnableScrew();
  bool hasScrew = true;
  Ref<Node> thisScrew;
};

// One screw of a tray of them; they count together.
class ScrewScript final : public BoneTool {
 public:
  static inline int dirtCount = 0;

  std::string tagtoCheck;
  Ref<Node> GO_screwSprite;
  int numberOfDirtsToRemove = 1;
  // The size it takes as it drops into its hole, to match the screw drawn standing there.
  float settleScale = 1;
  // And where its tip goes, in the hole's frame, as the screw standing there is a little way in.
  Vec3 settleAt{0, 0, 0};

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  Routine Fix();

  // From its hole's contact to its going, and the time it takes to settle to its size within it.
  static constexpr float kSeen = 0.5f;
  static constexpr float kSettling = 0.45f;
};

// Turns each placed screw; the last turn closes the panel.
class ScrewDriverToolScript final : public BoneTool {
 public:
  std::string tagtoCheck;
  int numberOfDirtsToRemove = 1;
  Ref<Node> thisPanel;
  Ref<Node> boneBandage;
  int dirtCount = 0;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  Routine Turn(Ref<Node> screw);
};

}  // namespace foot::tool_dirt
