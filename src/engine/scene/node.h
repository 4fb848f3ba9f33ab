#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class Picture;
class PointerEvents;

inline constexpr std::string_view kUntagged = "Untagged";

namespace detail {

// Whether an object converts to T follows from its type alone, so the types that do not are
// remembered: a cast that fails searches the whole class hierarchy, and a search of the tree for
// one kind of component asks it of every component on the way. Kept for each thread, so that a
// thread that looks components up needs no lock.
template <class T, class From>
T* CastTo(From* object) {
  thread_local std::unordered_set<const std::type_info*> refused;
  const std::type_info* type = &typeid(*object);
  if (refused.contains(type)) return nullptr;
  T* cast = dynamic_cast<T*>(object);
  if (!cast) refused.insert(type);
  return cast;
}

}  // namespace detail

// A named place in the scene's tree. It owns its children and components; tree order is draw order.
class Node final : public Tracked {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string tag{kUntagged};
  // Which of the layers 0 to 31 rays and triggers sort the node into (physics/layer_mask.h).
  int layer = 0;

  // Building. Child and Sprite return the new node and Add the new component; the rest chain.
  Node& Child(std::string childName);
  // A child that shows a picture at its native size.
  Node& Sprite(std::string childName, const Picture& picture);
  // What is added while the game runs is created when the running phase of the frame ends, so
  // there is time to wire it.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Node& At(float x, float y) { return At({x, y}); }
  Node& At(Vec3 localPosition);
  Node& Scaled(float scale) { return Scaled(scale, scale); }
  Node& Scaled(float x, float y);
  // Anticlockwise, in degrees.
  Node& Turned(float degrees);
  Node& Tagged(std::string_view newTag);
  Node& OnLayer(int newLayer);
  Node& Hidden();
  Node& BoxTrigger(Vec2 size, Vec2 offset = {0, 0});
  Node& CircleTrigger(float radius, Vec2 offset = {0, 0});
  // Volumes for the 3D games, which meet only each other.
  Node& BoxVolume(Vec3 size, Vec3 offset = {});
  Node& SphereVolume(float radius, Vec3 offset = {});
  // Two triggers touch only if one of them has a body. Tools have one.
  Node& WithBody();
  // An unseen rectangle that takes the pointer, whether or not any picture shows.
  Node& WithHitArea(Vec2 size, Vec2 offset = {0, 0});
  // The node's pointer events, added on first use. Its own image, if any, then takes the pointer.
  PointerEvents& Pointer();

  // Components. These work on an inactive node too. Get gives null, and Require an error, for none.
  template <class T>
  T* Get() {
    for (auto& component : components_) {
      if constexpr (std::is_final_v<T>) {
        // Nothing derives from a final class, so its exact type tells, at a fraction of the
        // cost of a cast that searches the hierarchy: the contacts ask every step, the pointer
        // at every press. The game is one program, linked statically, so each type has one
        // type_info, and its address tells it without comparing names.
        if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component.get());
      } else if (T* found = detail::CastTo<T>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  const T* Get() const {
    return const_cast<Node*>(this)->Get<T>();
  }
  template <class T>
  T& Require() {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T).name());
  }
  Image& image();
  // A message to a node of unknown make-up: calls `method` on each component that has its
  // interface. An inactive node hears nothing.      next->Send(&Interactive::CanIntract);
  template <class Interface, class Method, class... Args>
  void Send(Method Interface::*method, const Args&... args) {
    for (std::size_t i = 0; i < components_.size() && active_; ++i) {
      if (auto* heard = detail::CastTo<Interface>(components_[i].get())) {
        (heard->*method)(args...);
      }
    }
  }
  // Counts the changes that can give a node another nearest ancestor holding some component: a
  // component added or taken away, a node moved under another. Whoever keeps such an ancestor
  // finds it again once this has moved on.
  static inline std::uint64_t lineageChanges = 0;
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // How many components were ever added to it: a reader that remembers it knows when to look again.
  std::uint32_t Additions() const { return additions_; }
  const Component& ComponentAt(int index) const { return *components_[index]; }

  // The tree.
  Node* Parent() { return parent_; }
  const Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) { return *children_.at(index); }
  const Node& ChildAt(int index) const { return *children_.at(index); }
  // The first node of that name below this one, active or not.
  Node* Descendant(std::string_view descendantName);
  bool IsWithin(const Node& ancestor) const;
  // Keeps the world pose, and puts the node last among its new siblings.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }
  // Survives scene loads from now on, and draws above the scene; a higher layer draws on top.
  void Persist(int layer = 0);
  int PersistLayer() const { return persistLayer_; }

  // Active means that the node and all its ancestors are switched on.
  bool IsActive() const { return active_; }
  bool IsSwitchedOn() const { return switchedOn_; }
  void SetActive(bool on);
  // At the end of the frame in which the delay (scaled time) runs out.
  void Destroy(float delay = 0);
  // Deactivates at once as well, so that nothing finds, draws or touches it again.
  void DestroyAtOnce();

  // The pose. Without "Local" it is in world units; rotations are Euler angles in degrees.
  Vec3 LocalPosition() const { return position_; }
  Vec3 LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const { return glm::vec3(WorldMatrix()[3]); }
  Vec3 Rotation() const;
  void SetPosition(Vec3 position);
  void SetRotation(Vec3 degrees);
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ + degrees); }
  // The same turns as quaternions. Space is left-handed with y up: a node faces its +z, so that a
  // yaw of 0 faces +z and a yaw of 90 degrees faces +x.
  Quat LocalOrientation() const;
  Quat Orientation() const;
  void SetLocalOrientation(const Quat& turn);
  void SetOrientation(const Quat& turn);
  // Its own axes, in the world, of unit length.
  Vec3 Forward() const;
  Vec3 Up() const;
  Vec3 Right() const;
  // Turns it to face `target`, its up as near `up` as may be. Facing its own position is ignored,
  // with a debug line.
  void LookAt(Vec3 target, Vec3 up = {0, 1, 0});
  Vec3 LocalToWorld(Vec3 point) const { return glm::vec3(WorldMatrix() * glm::vec4(point, 1)); }
  Vec3 WorldToLocal(Vec3 point) const;
  const glm::mat4& WorldMatrix() const;
  // From the node's own plane to screen pixels.
  Affine ToScreen() const;

 private:
  friend class Contacts;
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const char* type) const;
  std::unique_ptr<Node> Detach();
  void KeepWorldPoseUnder(const Node& parent);
  void PoseChanged();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t additions_ = 0;
  std::vector<std::unique_ptr<Node>> children_;
  bool switchedOn_ = true;
  bool active_ = true;
  int persistLayer_ = 0;

  Vec3 position_;
  Vec3 rotation_;
  Vec3 scale_{1, 1, 1};
  mutable glm::mat4 worldMatrix_{1};
  mutable bool poseStale_ = true;
};

}  // namespace engine
