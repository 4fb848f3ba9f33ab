#pragma once

#include "engine/ui/pointer_events.h"

namespace engine {

// Makes the node's own image, if it has one, take the pointer. While pressed, the node and its
// children are drawn a little darker.
class Button final : public PointerHandler {
 public:
  bool Handles(PointerEvent event) const override;
  void OnPointer(PointerEvent event) override;
  bool IsPressed() const { return pressed_ && interactable; }

  bool interactable = true;  // when false it still swallows the pointer
  Event onClick;

 private:
  void OnCreate() override;
  void OnDisable() override { pressed_ = false; }

  bool pressed_ = false;
};

}  // namespace engine
