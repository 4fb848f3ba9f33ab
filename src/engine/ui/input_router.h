#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Takes what the player did since the last frame, and turns it into pointer events.
class InputRouter {
 public:
  struct Edges {
    bool pressed = false;
    bool released = false;
    std::vector<Key> keys;
  };

  // In screen pixels.
  void Press(Vec2 pixel) { queue_.push_back({Gesture::Press, pixel}); }
  void Move(Vec2 pixel) { queue_.push_back({Gesture::Move, pixel}); }
  void Release(Vec2 pixel) { queue_.push_back({Gesture::Release, pixel}); }
  void PressKey(Key key) { queuedKeys_.push_back(key); }

  // Once a frame. Only nodes within `scope` can be pressed.
  void Deliver(const Node& scope);
  // Ends the press at once, with no click.
  void Abandon() { EndPress(nullptr); }

  Vec2 position() const { return position_; }
  bool held() const { return held_; }
  const Edges& thisFrame() const { return thisFrame_; }

 private:
  struct Gesture {
    enum Kind { Press, Move, Release } kind;
    Vec2 pixel;
  };

  void BeginPress(const Node* hit);
  void Drag();
  void EndPress(const Node* hit);
  void Hover(const Node* hit);

  std::vector<Gesture> queue_;
  std::vector<Key> queuedKeys_;
  Edges thisFrame_;

  Vec2 position_{0};
  Vec2 pressedAt_{0};
  Vec2 draggedTo_{0};
  bool held_ = false;
  bool dragging_ = false;
  bool draggedThisFrame_ = false;
  Ref<Node> pressed_, dragged_, hovered_;
};

}  // namespace engine
