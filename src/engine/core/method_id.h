#pragma once

#include <array>
#include <cstring>

namespace engine {

// Which member function a routine or delayed call runs, so that it can be stopped by name.
class MethodId {
 public:
  MethodId() = default;
  template <class C, class Method>
  MethodId(Method C::*method) {
    static_assert(sizeof(method) == sizeof(bytes_));
    std::memcpy(bytes_.data(), &method, sizeof(method));
  }
  bool operator==(const MethodId&) const = default;

 private:
  std::array<unsigned char, sizeof(void (MethodId::*)())> bytes_{};
};

}  // namespace engine
