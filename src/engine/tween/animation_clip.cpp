/*
 * Poses a tree of nodes from a clip's tracks. Each track's path is walked afresh by child names on
 * every call, then its filled tracks are sampled at the given time and set on the node found.
 */
#include "engine/tween/animation_clip.h"

#include "engine/ui/graphic.h"

namespace engine {

Node* FollowPath(Node& animated, std::string_view path) {
  Node* node = &animated;
  while (node && !path.empty()) {
    const auto slash = path.find('/');
    // Without a slash this takes the whole rest. "Model/Arm" gives "Model" and leaves "Arm", which
    // the next round takes, leaving the path empty.
    const std::string_view name = path.substr(0, slash);
    Node* next = nullptr;
    // The first child of that name is followed, with no return to try a namesake.
    for (int i = 0; i < node->ChildCount() && !next; ++i) {
      if (node->ChildAt(i).name == name) next = &node->ChildAt(i);
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

void AnimationClip::Pose(Node& animated, float time) const {
  for (const ClipTrack& track : tracks) {
    Node* node = FollowPath(animated, track.path);
    if (!node) continue;
    if (!track.position.empty()) node->SetLocalPosition(Sample(track.position, time));
    if (!track.rotation.empty()) node->SetLocalRotation(Sample(track.rotation, time));
    if (!track.scale.empty()) node->SetLocalScale(Sample(track.scale, time));
    if (!track.colour.empty()) {
      // A node without a graphic skips its colour keys but still takes the rest of the pose.
      if (auto* graphic = node->Get<Graphic>()) graphic->color = Sample(track.colour, time);
    }
    if (!track.active.empty()) node->SetActive(Sample(track.active, time));
  }
}

}  // namespace engine
