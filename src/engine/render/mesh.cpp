/*
 * Builds and joins meshes of coloured corners, measures and checks them, and holds the renderer
 * that shows one. Corners and indices are plain vectors: the building methods append to them, and
 * those that add or renumber corners also drop the kept bounds. MeshRenderer::SetMesh takes a
 * mesh's bounds at once but leaves its check to the first IsDrawable, and keeps both answers. A
 * mesh that changes after that has to be set again for the renderer to notice.
 */
#include "engine/render/mesh.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Rounds to the nearest step, so 0.5 becomes 128, and clamps what lies outside 0 to 1. The
// colour's alpha is dropped: corners are always opaque.
platform::Pixel Bytes(Color color) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), 255};
}

Vec3 PositionOf(const platform::SolidVertex& vertex) { return {vertex.x, vertex.y, vertex.z}; }

}  // namespace

// Measuring against the longest side makes the answer independent of scale. A right triangle with
// two sides of 1 has area 0.5 and a longest side squared of 2, so it is a sliver only for shares
// of 0.25 or more.
bool IsSliver(Vec3 a, Vec3 b, Vec3 c, float share) {
  const float longest = std::max({glm::distance(glm::vec3(a), glm::vec3(b)),
                                  glm::distance(glm::vec3(b), glm::vec3(c)),
                                  glm::distance(glm::vec3(c), glm::vec3(a))});
  const float area = glm::length(glm::cross(b - a, c - a)) / 2;
  // Written so that a corner that is not a number counts as a sliver too.
  return !(area > share * longest * longest);
}

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Color color) {
  keptBounds_ = {};
  vertices.push_back(
      {position.x, position.y, position.z, normal.x, normal.y, normal.z, Bytes(color)});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

// Takes the indices unchecked; Check is what finds one that names no corner.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

// Told by a normal shorter than 0.5, where Append gives other corners a length of 1. A normal of
// zero counts as a rim too.
bool IsRim(const platform::SolidVertex& corner) {
  return corner.nx * corner.nx + corner.ny * corner.ny + corner.nz * corner.nz < 0.25f;
}

// The part must not be this mesh itself, since the loops would read the vectors they are growing.
void Mesh::Append(const Mesh& part, const glm::mat4& pose, const std::optional<Color>& color) {
  keptBounds_ = {};
  const auto first = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals square to their faces under uneven scaling: stretched by 2
  // along x, a normal along (1, 1, 0) turns to (0.5, 1, 0). The pose must have an inverse, so no
  // axis may be scaled to 0.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
  const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
  for (const platform::SolidVertex& vertex : part.vertices) {
    const Vec3 position = glm::vec3(pose * glm::vec4(PositionOf(vertex), 1));
    const glm::vec3 normal = turn * glm::vec3(vertex.nx, vertex.ny, vertex.nz);
    const float length = glm::length(normal);
    platform::SolidVertex placed = vertex;
    placed.x = position.x, placed.y = position.y, placed.z = position.z;
    // A rim's normal says how far back it is drawn (platform::SolidVertex), and stays as it is.
    if (length > 0 && !IsRim(vertex)) {
      placed.nx = normal.x / length, placed.ny = normal.y / length, placed.nz = normal.z / length;
    }
    if (color) placed.color = Bytes(*color);
    vertices.push_back(placed);
  }
  // An incomplete triangle at the end of the part is left out.
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    // A mirrored part would be wound the wrong way round.
    const std::uint32_t b = part.indices[i + (mirrored ? 2 : 1)];
    const std::uint32_t c = part.indices[i + (mirrored ? 1 : 2)];
    // The part's numbers move up past the corners already here: after 8 of them, its corner 0 is
    // 8.
    AddTriangle(first + part.indices[i], first + b, first + c);
  }
}

void Mesh::Recolor(Color color) {
  for (platform::SolidVertex& vertex : vertices) vertex.color = Bytes(color);
}

// The first of each set of equal corners stays, in the old order, and the triangles keep their
// number and order. Comparing bytes keeps 0 and -0 apart. Each index must already name a corner,
// as it is looked up unchecked.
void Mesh::JoinEqualCorners() {
  keptBounds_ = {};
  struct Hash {
    std::size_t operator()(const platform::SolidVertex& v) const {
      return std::hash<std::string_view>()(
          std::string_view(reinterpret_cast<const char*>(&v), sizeof v));
    }
  };
  struct Same {
    bool operator()(const platform::SolidVertex& a, const platform::SolidVertex& b) const {
      return std::memcmp(&a, &b, sizeof a) == 0;
    }
  };
  // Padding could differ between equal corners, and both the hash and the comparison would read
  // it.
  static_assert(sizeof(platform::SolidVertex) == 7 * 4, "no padding between the fields");
  std::unordered_map<platform::SolidVertex, std::uint32_t, Hash, Same> first;
  std::vector<platform::SolidVertex> kept;
  std::vector<std::uint32_t> renumbered(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // The size before the push is the index a new corner is about to get; for a known one it is
    // ignored.
    const auto [at, fresh] =
        first.try_emplace(vertices[i], static_cast<std::uint32_t>(kept.size()));
    if (fresh) kept.push_back(vertices[i]);
    renumbered[i] = at->second;
  }
  for (std::uint32_t& index : indices) index = renumbered[index];
  vertices = std::move(kept);
}

Box3 Mesh::Bounds() const {
  if (vertices.empty()) return Box3::None();
  // Moving a corner in place changes neither address nor count, so the earlier box is still
  // returned. A copied mesh has its corners elsewhere and measures afresh.
  if (keptBounds_.corners == vertices.data() && keptBounds_.count == vertices.size()) {
    return keptBounds_.box;
  }
  Box3 box{PositionOf(vertices.front()), PositionOf(vertices.front())};
  for (const platform::SolidVertex& vertex : vertices) {
    box.min = glm::min(glm::vec3(box.min), glm::vec3(PositionOf(vertex)));
    box.max = glm::max(glm::vec3(box.max), glm::vec3(PositionOf(vertex)));
  }
  keptBounds_ = {vertices.data(), vertices.size(), box};
  return box;
}

// Stops at the first fault, so one line is logged however many there are.
bool Mesh::Check(std::string_view owner) const {
  const auto fault = [&]() -> const char* {
    if (vertices.empty() || indices.empty()) return "has no triangles";
    if (indices.size() % 3 != 0) return "has a triangle short of corners";
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      // Has to come before the sliver test, which reads the corners through these indices.
      if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) {
        return "names a corner it does not have";
      }
      if (IsSliver(PositionOf(vertices[indices[i]]), PositionOf(vertices[indices[i + 1]]),
                   PositionOf(vertices[indices[i + 2]]), 1e-7f)) {
        return "has a triangle of no area";
      }
    }
    return nullptr;
  }();
  if (fault) LogDebug("the mesh of \"{}\" {}, and is not drawn", owner, fault);
  return !fault;
}

// Only the colour is mixed. The rest cannot lie halfway and switches from one to the other at t =
// 0.5.
Material Material::Blend(const Material& from, const Material& to, float t) {
  Material blend = t < 0.5f ? from : to;
  blend.color = {Lerp(from.color.r, to.color.r, t), Lerp(from.color.g, to.color.g, t),
                 Lerp(from.color.b, to.color.b, t), Lerp(from.color.a, to.color.a, t)};
  return blend;
}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : sharedMaterial(material ? std::move(material) : std::make_shared<Material>()) {
  SetMesh(std::move(mesh));
}

Material& MeshRenderer::material() {
  // The exchange yields the old flag, so only the first call copies. The copy replaces the pointer
  // in this renderer alone, and the others go on sharing the old material.
  if (!std::exchange(ownMaterial_, true)) {
    sharedMaterial = std::make_shared<Material>(*sharedMaterial);
  }
  return *sharedMaterial;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  bounds_ = mesh_ ? mesh_->Bounds() : Box3::None();
  // Forgets the last verdict, so that the new mesh is checked in its turn.
  drawable_.reset();
}

bool MeshRenderer::IsDrawable() const {
  // No mesh means not drawable, without a log line. Keeping the answer saves walking every
  // triangle again, and logs a fault once for each SetMesh.
  if (!drawable_) drawable_ = mesh_ && mesh_->Check(node().name);
  return *drawable_;
}

}  // namespace engine
