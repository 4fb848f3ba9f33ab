#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/method_id.h"
#include "engine/routine/routine.h"

namespace engine {

class Node;

// A piece of behaviour on a node. Its constructor cannot see the node; OnCreate can.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Node& node() { return *node_; }
  const Node& node() const { return *node_; }

  // The component's own switch. Off, it gets no start and no updates; its routines, delayed calls
  // and trigger contacts go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node.
  bool IsLive() const;
  // Removes the component at the end of the frame.
  void Destroy();

  // Runs the routine at once, up to its first wait. Deactivating the node ends it, and it does not
  // start on an inactive node.      bar->StartRoutine(&SP_Bar::LoadBar, 0.01f);
  template <class C, class... Params, class... Args>
  void StartRoutine(Routine (C::*routine)(Params...), Args&&... args) {
    static_assert((!std::is_reference_v<Params> && ...),
                  "A routine outlives its caller: take values, and nodes as Ref<Node>.");
    Launch(routine, (static_cast<C*>(this)->*routine)(std::forward<Args>(args)...));
  }
  // Stops every running copy.
  void StopRoutine(MethodId routine);
  void StopAllRoutines();
  bool IsRoutineRunning(MethodId routine) const;

  // Delayed calls count scaled time, fire on an inactive node too, and die with the component.
  //   CallAfter(0.26f, &Tool::ChangeImages);
  template <class C, class Method, class... Args>
  void CallAfter(float delay, Method C::*method, Args... args) {
    Book(method, delay, {}, Bind(*static_cast<C*>(this), method, args...));
  }
  void CallAfter(float delay, Action action) { Book({}, delay, {}, std::move(action)); }
  template <class C, class Method>
  void CallEvery(float firstDelay, float period, Method C::*method) {
    Book(method, firstDelay, period, Bind(*static_cast<C*>(this), method));
  }
  void CancelCall(MethodId method);
  void CancelAllCalls();
  bool IsCallPending(MethodId method) const;

 protected:
  // Once, when the node is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update and after every create of the frame.
  virtual void OnStart() {}
  // Called every step or frame. A component that does not override one is not called for it
  // again after the first time, so that the many that only draw or hold cost nothing each frame.
  virtual void OnPhysicsStep() { leftAlone_ |= kPhysicsStep; }
  virtual void OnUpdate() { leftAlone_ |= kUpdate; }
  virtual void OnLateUpdate() { leftAlone_ |= kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // `other` carries the collider that this node's collider, or one of its body's, touches.
  virtual void OnTriggerBegin(Node& /*other*/) {}
  virtual void OnTriggerStay(Node& /*other*/) {}
  virtual void OnTriggerEnd(Node& /*other*/) {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Contacts;
  friend class Game;
  friend class Node;
  friend class World;

  enum EveryFrame : std::uint8_t { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4 };
  // The bit of `leftAlone_` that stands for `hook`, or 0 for any other.
  static std::uint8_t BitOf(void (Component::*hook)());

  void Launch(MethodId id, Routine routine);
  void Book(MethodId id, float delay, std::optional<float> period, Action call);

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool awake_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  std::uint8_t leftAlone_ = 0;  // the per-frame hooks it does not override
};

}  // namespace engine
