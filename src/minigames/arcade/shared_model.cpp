#include "minigames/arcade/shared_model.h"

#include <cstring>
#include <string>
#include <tuple>
#include <unordered_map>

namespace arcade {
namespace {

// The parts' every field, byte by byte: equal parts give equal keys.
std::string KeyOf(std::span<const ModelPart> parts) {
  // Written field by field into a string sized once: the hopper asks for a model at every hop,
  // and growing the key one field at a time cost more than finding the mesh.
  const auto fields = [](const ModelPart& part) {
    return std::tie(part.shape, part.size, part.color, part.position, part.rotation, part.rounding,
                    part.hole, part.fromDegrees, part.toDegrees, part.outside, part.farEnd,
                    part.arcEnds, part.outlined);
  };
  const std::size_t partBytes =
      std::apply([](const auto&... field) { return (sizeof field + ...); }, fields(ModelPart{}));
  std::string key(parts.size() * partBytes, '\0');
  char* at = key.data();
  for (const ModelPart& part : parts) {
    std::apply(
        [&at](const auto&... field) {
          ((std::memcpy(at, &field, sizeof field), at += sizeof field), ...);
        },
        fields(part));
  }
  return key;
}

}  // namespace

std::shared_ptr<const Mesh> SharedModel(std::span<const ModelPart> parts, float outline,
                                        const std::optional<Box3>& eyes) {
  static std::unordered_map<std::string, std::weak_ptr<const Mesh>> built;
  std::string key = KeyOf(parts);
  key.append(reinterpret_cast<const char*>(&outline), sizeof outline);
  if (eyes) key.append(reinterpret_cast<const char*>(&*eyes), sizeof *eyes);
  if (const auto found = built.find(key); found != built.end()) {
    if (std::shared_ptr<const Mesh> mesh = found->second.lock()) return mesh;
  }
  // The toys of a game left behind are gone by now; their keys go with them.
  std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<const Mesh> mesh = BuildModel(parts, outline, eyes);
  // Measured now, so that a model held for later is not measured in the frame that shows it.
  mesh->Bounds();
  built[key] = mesh;
  return mesh;
}

}  // namespace arcade
