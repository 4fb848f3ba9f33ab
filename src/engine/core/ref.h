#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class Ref;

// Something a Ref can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() = default;

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

// A handle to a node or component that reads empty once its target is gone. Following an empty
// one abandons the running handler and logs an error; the game goes on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(target.life_) {}
  Ref(T* target) {
    if (target) *this = Ref(*target);
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return !life_.expired(); }
  T& operator*() const {
    if (life_.expired()) ThrowEmptyRef();
    return *target_;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
