#include "engine/render/hidden_from.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

bool PartSolid::Crosses(glm::vec3 from, glm::vec3 to) const {
  const glm::vec3 along = to - from;
  if (box) {
    // The share of the line within each pair of faces, narrowed axis by axis.
    float enters = 0, leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
      if (along[axis] == 0) {
        if (std::abs(from[axis]) >= half[axis]) return false;
        continue;
      }
      float a = (-half[axis] - from[axis]) / along[axis],
            b = (half[axis] - from[axis]) / along[axis];
      if (a > b) std::swap(a, b);
      enters = std::max(enters, a), leaves = std::min(leaves, b);
      if (enters >= leaves) return false;
    }
    return true;
  }
  // The nearest points of the line and the spine, each kept within its ends.
  const glm::vec3 bottom(0, -spine, 0), spineAlong(0, 2 * spine, 0), apart = from - bottom;
  const float a = glm::dot(along, along), e = glm::dot(spineAlong, spineAlong);
  const float c = glm::dot(along, apart), f = glm::dot(spineAlong, apart);
  float s = 0, t = 0;
  if (a <= 0) {
    t = e > 0 ? std::clamp(f / e, 0.f, 1.f) : 0;
  } else if (e <= 0) {
    s = std::clamp(-c / a, 0.f, 1.f);
  } else {
    const float b = glm::dot(along, spineAlong), denominator = a * e - b * b;
    s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0;
    t = (b * s + f) / e;
    if (t < 0) {
      t = 0, s = std::clamp(-c / a, 0.f, 1.f);
    } else if (t > 1) {
      t = 1, s = std::clamp((b - c) / a, 0.f, 1.f);
    }
  }
  const glm::vec3 gap = from + along * s - (bottom + spineAlong * t);
  return glm::dot(gap, gap) < radius * radius;
}

namespace {

// Whether the line from `from` to `to` passes within `reach` of `middle`.
bool PassesWithin(glm::vec3 from, glm::vec3 to, glm::vec3 middle, float reach) {
  const glm::vec3 along = to - from;
  const float length = glm::dot(along, along);
  const float t = length > 0 ? std::clamp(glm::dot(middle - from, along) / length, 0.f, 1.f) : 0;
  const glm::vec3 gap = from + along * t - middle;
  return glm::dot(gap, gap) <= reach * reach;
}

// An occluder, and the box's corners in its part's units.
struct SeenBy {
  const Occluder* by;
  std::array<glm::vec3, 8> eyes;

  // Whether the occluder hides the triangle from every eye in the box. The lines of sight that
  // cross a convex solid from the points of one convex shape to those of another make a convex
  // set, so those between their corners say it for all. Its part's own triangles lie in front of
  // the solid: they draw over the triangle wherever it would show.
  bool HidesFromAll(std::span<const glm::vec3, 3> corners) const {
    std::array<glm::vec3, 3> there;
    for (int k = 0; k < 3; ++k) there[k] = glm::vec3(by->toPart * glm::vec4(corners[k], 1));
    return std::ranges::all_of(eyes, [&](const glm::vec3& eye) {
      return std::ranges::all_of(there, [&](glm::vec3 c) { return by->solid.Crosses(eye, c); });
    });
  }
};

}  // namespace

std::shared_ptr<const Mesh> WithoutHidden(const Mesh& model, std::span<const Occluder> all,
                                          const Box3& eyes) {
  // A part that reaches into the box may have an eye inside it, which it hides nothing from.
  std::vector<SeenBy> occluders;
  for (const Occluder& by : all) {
    const glm::vec3 nearest = glm::clamp(by.middle, glm::vec3(eyes.min), glm::vec3(eyes.max));
    if (glm::distance(nearest, by.middle) <= by.size) continue;
    SeenBy& seen = occluders.emplace_back(SeenBy{&by, {}});
    for (int i = 0; i < 8; ++i) {
      seen.eyes[i] = glm::vec3(by.toPart * glm::vec4(glm::vec3(eyes.Corner(i)), 1));
    }
  }
  const glm::vec3 eyeMiddle = eyes.Centre();
  auto kept = std::make_shared<Mesh>();
  kept->AppendKept(model, [&](std::span<const glm::vec3, 3> corners) {
    const glm::vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
    return std::ranges::none_of(occluders, [&](const SeenBy& seen) {
      return PassesWithin(eyeMiddle, middle, seen.by->middle, seen.by->reach) &&
             seen.HidesFromAll(corners);
    });
  });
  return kept;
}

}  // namespace engine
