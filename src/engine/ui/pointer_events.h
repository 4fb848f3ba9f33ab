#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class PointerEvent { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// An event goes to the topmost thing that takes the pointer, and from there up the tree to the
// nearest node with an enabled handler for it. PointerPosition() tells where it happened.
class PointerHandler : public Component {
 public:
  virtual bool Handles(PointerEvent /*event*/) const { return true; }
  virtual void OnPointer(PointerEvent event) = 0;
};

// Pointer events for a scene to bind: see Node::Pointer.
class PointerEvents final : public PointerHandler {
 public:
  void OnPointer(PointerEvent event) override;

  Event onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;
};

}  // namespace engine
