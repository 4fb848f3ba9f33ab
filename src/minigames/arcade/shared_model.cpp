#include "minigames/arcade/shared_model.h"

#include <string>
#include <unordered_map>

namespace arcade {
namespace {

// The parts' every field, byte by byte: equal parts give equal keys.
std::string KeyOf(std::span<const ModelPart> parts) {
  std::string key;
  // Each field once, with room to spare for padding: one allocation, not one per doubling.
  key.reserve(parts.size() * sizeof(ModelPart));
  const auto add = [&key](const auto& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  for (const ModelPart& part : parts) {
    add(part.shape);
    add(part.size);
    add(part.color);
    add(part.position);
    add(part.rotation);
    add(part.rounding);
    add(part.hole);
    add(part.fromDegrees);
    add(part.toDegrees);
    add(part.outside);
    add(part.farEnd);
    add(part.arcEnds);
  }
  return key;
}

}  // namespace

std::shared_ptr<const Mesh> SharedModel(std::span<const ModelPart> parts) {
  static std::unordered_map<std::string, std::weak_ptr<const Mesh>> built;
  const std::string key = KeyOf(parts);
  if (const auto found = built.find(key); found != built.end()) {
    if (std::shared_ptr<const Mesh> mesh = found->second.lock()) return mesh;
  }
  // The toys of a game left behind are gone by now; their keys go with them.
  std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<const Mesh> mesh = BuildModel(parts);
  built[key] = mesh;
  return mesh;
}

}  // namespace arcade
