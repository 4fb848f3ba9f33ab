#pragma once

#include <algorithm>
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
    std::vector<Key> keys;          // went down
    std::vector<Key> releasedKeys;  // came up
  };

  // In screen pixels.
  void Press(Vec2 pixel) { queue_.push_back({Gesture::Press, pixel}); }
  void Move(Vec2 pixel) { queue_.push_back({Gesture::Move, pixel}); }
  void Release(Vec2 pixel) { queue_.push_back({Gesture::Release, pixel}); }
  // A key that goes down and comes up again within the frame.
  void PressKey(Key key) { queuedKeys_.push_back({key, KeyChange::Tap}); }
  // A key held from one to the other, as a keyboard's are.
  void KeyDown(Key key) { queuedKeys_.push_back({key, KeyChange::Down}); }
  void KeyUp(Key key) { queuedKeys_.push_back({key, KeyChange::Up}); }

  // Once a frame. Only nodes within `scope` can be pressed.
  void Deliver(const Node& scope);
  // Ends the press at once, with no click, and lets go of the keys held.
  void Abandon();

  Vec2 position() const { return position_; }
  bool held() const { return held_; }
  const Edges& thisFrame() const { return thisFrame_; }
  bool KeyHeld(Key key) const { return std::ranges::count(heldKeys_, key) > 0; }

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
  struct KeyChange {
    enum Kind { Tap, Down, Up };
    Key key;
    Kind kind;
  };

  std::vector<KeyChange> queuedKeys_;
  std::vector<Key> heldKeys_;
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
