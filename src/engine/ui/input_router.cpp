#include "engine/ui/input_router.h"

#include "engine/core/log.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

constexpr float kDragThresholdPixels = 6;

// Picking is const so that onlookers can use it; the router is the one that may act.
Node* Handler(const Node* hit, PointerEvent event) {
  return const_cast<Node*>(HandlerOf(hit, event));
}

void Send(const Ref<Node>& target, PointerEvent event) {
  if (!target) return;
  for (int i = 0; i < target->ComponentCount(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(const_cast<Component*>(&target->ComponentAt(i)));
    if (!handler || !handler->IsEnabled() || !handler->Handles(event)) continue;
    Guarded(target->name, [&] { handler->OnPointer(event); });
  }
}

}  // namespace

void InputRouter::Deliver(const Node& scope) {
  thisFrame_ = {};
  for (const KeyChange& change : std::exchange(queuedKeys_, {})) {
    const bool held = KeyHeld(change.key);
    if (change.kind != KeyChange::Up) thisFrame_.keys.push_back(change.key);
    if (change.kind == KeyChange::Down && !held) heldKeys_.push_back(change.key);
    if (change.kind == KeyChange::Up && !held) continue;
    if (change.kind != KeyChange::Down) {
      std::erase(heldKeys_, change.key);
      thisFrame_.releasedKeys.push_back(change.key);
    }
  }
  draggedThisFrame_ = false;
  const std::vector<Gesture> gestures = std::exchange(queue_, {});
  for (const Gesture& gesture : gestures) {
    position_ = gesture.pixel;
    if (gesture.kind == Gesture::Press && !held_) BeginPress(Pick(scope, position_));
    if (gesture.kind == Gesture::Release && held_) {
      Drag();
      EndPress(Pick(scope, position_));
    }
  }
  if (held_) Drag();
  // A finger that is lifted leaves what it was on, so that the next press enters it anew.
  if (held_ || !gestures.empty())
    Hover(held_ || !thisFrame_.released ? Pick(scope, position_) : nullptr);
}

void InputRouter::Abandon() {
  EndPress(nullptr);
  // A key let go of while the window was away is never heard coming up, so none stays down; nor
  // is it taken for a release, which would act.
  heldKeys_.clear();
}

void InputRouter::BeginPress(const Node* hit) {
  Hover(hit);
  held_ = thisFrame_.pressed = true;
  pressedAt_ = draggedTo_ = position_;
  pressed_ = Handler(hit, PointerEvent::Down);
  dragged_ = Handler(hit, PointerEvent::Drag);
  Send(pressed_, PointerEvent::Down);
}

void InputRouter::Drag() {
  if (!dragged_ || draggedThisFrame_ || position_ == draggedTo_) return;
  if (!dragging_) {
    if (glm::distance(position_, pressedAt_) < kDragThresholdPixels) return;
    dragging_ = true;
    // A button that is being dragged along with its strip is no longer being pressed.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), PointerEvent::Up);
    Send(dragged_, PointerEvent::BeginDrag);
  }
  draggedTo_ = position_;
  draggedThisFrame_ = true;
  Send(dragged_, PointerEvent::Drag);
}

void InputRouter::EndPress(const Node* hit) {
  if (!std::exchange(held_, false)) return;
  thisFrame_.released = true;
  const Ref<Node> pressed = std::exchange(pressed_, {});
  const Ref<Node> dragged = std::exchange(dragged_, {});
  const bool clicked = pressed.get() == Handler(hit, PointerEvent::Click);
  Send(pressed, PointerEvent::Up);
  if (clicked) Send(pressed, PointerEvent::Click);
  if (std::exchange(dragging_, false)) Send(dragged, PointerEvent::EndDrag);
}

void InputRouter::Hover(const Node* hit) {
  const Ref<Node> now = Handler(hit, PointerEvent::Enter);
  if (now == hovered_) return;
  Send(std::exchange(hovered_, now), PointerEvent::Exit);
  Send(now, PointerEvent::Enter);
}

}  // namespace engine
