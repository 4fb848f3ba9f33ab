#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// Told, on every component of the node that has it, when the node's mesh or sprite comes into the
// sight of some camera, and when it has left the sight of them all. The second comes only after
// the first: what is made out of sight is not told that it is out of sight.
class VisibilityListener {
 public:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  ~VisibilityListener() = default;
};

// Something whose sight by the cameras is judged once a frame, after the late updates, on the
// processor, so that it works with no window. Only cameras judge: without one nothing is seen.
// A node with no listener is not judged at all, which spares the camera tests of every mesh of a
// world that nothing asks about; it is judged from the frame a listener joins it.
class Seen : public Component {
 public:
  // The box to test, in the node's own units.
  virtual Box3 LocalBox() const = 0;

  // Culls with every camera, then tells what came into sight or left it.
  static void JudgeAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Judge(const std::vector<Camera*>& cameras);
  bool IsHeard();

  bool visible_ = false;
  bool heard_ = false;
  std::uint32_t heardAsOf_ = 0;  // the node's additions when `heard_` was found
};

// Lets a node's image hear of its visibility, as a mesh renderer's node does.
class SpriteVisibility final : public Seen {
 public:
  Box3 LocalBox() const override;
};

}  // namespace engine
