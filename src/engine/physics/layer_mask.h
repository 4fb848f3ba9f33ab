#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// A set of node layers, 0 to 31. Rays and triggers meet only nodes whose layer is in their mask.
struct LayerMask {
  std::uint32_t bits = ~std::uint32_t{0};  // every layer

  static LayerMask Only(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (const int layer : layers) mask.bits |= Bit(layer);
    return mask;
  }
  LayerMask Without(int layer) const { return {bits & ~Bit(layer)}; }
  bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
  bool operator==(const LayerMask&) const = default;

 private:
  // A layer outside 0 to 31 is in no mask.
  static std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0;
  }
};

}  // namespace engine
