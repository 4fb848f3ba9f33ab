#pragma once

#include "shell/drag_tool.h"

namespace eye {

// A tool that rests on the tray with its trigger off, and has another picture while it is out.
// Each picture brings its own size, and the held one is drawn with the finger at its origin.
class TrayTool : public shell::DragTool {
 public:
  virtual void ObjectPointerDown() {}
  virtual void ObjectBeginDrag() {}
  virtual void ObjectDrag() {}
  virtual void ObjectEndDrag() {}
  virtual void ObjectPointerUp() {}

  Ref<Node> moveableParent;
  Ref<Node>& stationaryParent = slot;
  Vec3& returnPosition = slotPosition;

 protected:
  TrayTool(Picture movable, Picture stationary) {
    heldPicture = std::move(movable);
    trayPicture = std::move(stationary);
  }

  void OnCreate() override {
    shell::DragTool::OnCreate();
    Rest();
  }

  // Also from the middle of its glide home.
  void PickUp();
  void ReturnToTray();
  // The tray's picture and no trigger, wherever the tool is.
  void Rest();
  bool IsOut() const { return node().Parent() == moveableParent.get(); }

  void Show(const Picture& picture) { node().image().picture = picture; }
  void ShowMovableSprite() { ShowHeldLook(true); }
};

}  // namespace eye
