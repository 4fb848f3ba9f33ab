#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/keyframe.h"

namespace engine {

// One node's part of a clip: the animated node itself when the path is empty, or the descendant
// reached by child names from it, such as "Model/Arm". Every pose is local; a track with no keys
// leaves its property alone.
struct ClipTrack {
  std::string path = {};
  std::vector<Keyframe<Vec3>> position = {};
  // Euler angles in degrees, in 3D as in 2D. They go through the node's angles, so that a node
  // that turns by quaternions can take them over without any clip changing.
  std::vector<Keyframe<Vec3>> rotation = {};
  std::vector<Keyframe<Vec3>> scale = {};
  // Of the node's image, text or other graphic.
  std::vector<Keyframe<Color>> colour = {};
  std::vector<Keyframe<bool>> active = {};
};

// A moment of a clip that calls a member of a component on the animated node, enabled or not:
//   ClipEvent::Calls(0.5f, &Hopper::OnAnimationEnd)
class ClipEvent {
 public:
  ClipEvent() = default;
  template <class C>
  static ClipEvent Calls(float time, void (C::*method)()) {
    ClipEvent event;
    event.time = time;
    if (method) {
      event.call_ = [method](Node& node) {
        C* receiver = node.Get<C>();
        if (receiver) (receiver->*method)();
        return receiver != nullptr;
      };
    }
    return event;
  }

  // False when it names nothing, or the node has no such component.
  bool Fire(Node& node) const { return call_ && call_(node); }

  float time = 0;

 private:
  std::function<bool(Node&)> call_;
};

// Keyframed poses of a node and its children over `length` seconds, with events on the way.
struct AnimationClip {
  // Puts every track's node in its pose at `time`. A path that leads nowhere is skipped.
  void Pose(Node& animated, float time) const;

  std::string name;
  float length = 1;
  float speed = 1;
  bool loops = false;
  std::vector<ClipTrack> tracks = {};
  std::vector<ClipEvent> events = {};
};

// The node a track's path leads to from `animated`, active or not; null when there is none.
Node* FollowPath(Node& animated, std::string_view path);

}  // namespace engine
