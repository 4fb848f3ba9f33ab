#pragma once

#include "engine/engine.h"

namespace shell {

// The tag that freezes a tool for the player in most clinics, while its step moves it.
inline constexpr std::string_view kNotMoveTag = "NotMove";

// What every tool that is dragged out of a tray is made of: a slot to rest in, a finger to follow,
// a lock, a way home, a held look beside the tray look, and the idle pulse that says "use me".
// It decides nothing by itself. Each clinic's tool class calls these in its own handlers, with its
// own guards, times and eases, which are the game.
//
// A new grab or a landing calls off a glide home and a pending change back to the tray look, so a
// tool caught on its way home never turns back into its tray picture in the player's hand.
class DragTool : public Component {
 public:
  // The tray slot, which is the parent it is created under unless given, and the place in it.
  Ref<Node> slot;
  Vec3 slotPosition;
  // The held look: another picture on the node's own image, or a child shown instead of the image.
  // Either, both or neither may be given; an empty picture changes nothing.
  Picture heldPicture, trayPicture;
  Ref<Node> inHand;
  // A child that shows the tray look, for a node without a picture of its own; it gives way to
  // `inHand`.
  Ref<Node> inTray;
  // The in-hand child alone leaves the tray, follows the finger and glides home, while the node
  // stays in its slot with its own picture: a jar that hands out a bud.
  bool carriesInHand = false;
  // From the finger to the tool, in screen pixels, so that the finger hides nothing.
  Vec2 pointerOffset{0};
  // The scale it rests at; the pulse swells from here, and stopping it comes back here.
  float restScale = 1;

  bool IsHeld() const { return held_; }

 protected:
  // Derived classes that need OnCreate call this one first.
  void OnCreate() override;

  // Frozen for the player by its tag. A clinic with another lock overrides it.
  virtual bool IsFrozen() const { return node().tag == kNotMoveTag; }
  void Freeze() { node().tag = kNotMoveTag; }
  void Unfreeze() { node().tag = kUntagged; }

  // Into the hand: calls off the glide home and a pending tray look, and shows the held look. It
  // neither moves the tool (FollowPointer does) nor stops the pulse (SetPulse does).
  void TakeUp();
  void FollowPointer() { Carried().SetPosition(PointerWorld(pointerOffset)); }
  // Out of the hand, wherever it is.
  void LetGo() { held_ = false; }
  // Out of the hand for good, onto `target`, keeping its place on the screen.
  void LandOn(Node& target);

  // Back under the slot if it has left it (appended last, so drawn over its neighbours), keeping
  // its place on the screen, then a move to the slot position. The options are made local.
  void GlideHome(TweenOptions glide);
  void JumpHome();
  void TurnUpright(TweenOptions turn);

  void ShowHeldLook(bool held);
  // Back to the tray look. A clinic's tool may change more with it.
  virtual void ChangeImages() { ShowHeldLook(false); }
  // ChangeImages after `seconds`, unless the tool is taken up or lands first.
  void ChangeImagesAfter(float seconds);

  // The idle pulse is the node's ScaleTweener, which the scene sets up; off, it rests at restScale.
  void SetPulse(bool on);
  bool IsPulsing() const;

  Collider& trigger() { return node().Require<Collider>(); }
  void SwitchTrigger(bool live) { trigger().SetEnabled(live); }

 private:
  // What moves: the node, or its in-hand child.
  Node& Carried() { return carriesInHand ? *inHand : node(); }
  void GoUnderSlot();

  bool held_ = false;
};

}  // namespace shell
