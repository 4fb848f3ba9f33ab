#pragma once

#include "engine/engine.h"

namespace eye {

// A tool that rests on the tray with its trigger off, and has another picture while it is out.
// Each picture brings its own size, and the held one is drawn with the finger at its origin.
class TrayTool : public Component {
 public:
  virtual void ObjectPointerDown() {}
  virtual void ObjectBeginDrag() {}
  virtual void ObjectDrag() {}
  virtual void ObjectEndDrag() {}
  virtual void ObjectPointerUp() {}

  Ref<Node> moveableParent;
  Ref<Node> stationaryParent;
  Vec3 returnPosition;

 protected:
  TrayTool(Picture movable, Picture stationary)
      : movableSprite_(std::move(movable)), stationarySprite_(std::move(stationary)) {}

  void OnCreate() override { Rest(); }

  // Also from the middle of its glide home.
  void PickUp();
  void FollowPointer() { node().SetPosition(PointerWorld()); }
  void ReturnToTray();
  // The tray's picture and no trigger, wherever the tool is.
  void Rest();
  bool IsOut() const { return node().Parent() == moveableParent.get(); }

  void Show(const Picture& picture) { node().image().picture = picture; }
  void ShowMovableSprite() { Show(movableSprite_); }
  Collider& trigger() { return node().Require<Collider>(); }

 private:
  Picture movableSprite_;
  Picture stationarySprite_;
};

}  // namespace eye
