#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/visibility.h"
#include "platform/gpu.h"

namespace engine {

// Triangles with a colour at each corner, wound anticlockwise seen from outside, in the node's own
// units. Made in code (see shapes.h), never loaded.
class Mesh {
 public:
  std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Another mesh, placed by `pose`; with `color`, its corners take that colour instead.
  void Append(const Mesh& part, const glm::mat4& pose, const std::optional<Color>& color = {});
  void Recolor(Color color);
  // Appends the triangles of `from` that `keep` takes, given their corners in its units, with
  // only the corners they name.
  template <class Keep>
  void AppendKept(const Mesh& from, Keep keep);
  // Makes corners that are the same in every byte one corner, as at the seam of a turned part, the
  // poles of a ball or where two squares of a grid meet: the driver shades a corner once for each
  // time it is named apart from the others, and what is drawn stays the same to the pixel.
  void JoinEqualCorners();

  // Kept from the last time it was asked for while the corners stay as many and where they were
  // in memory: a level that lays out a shared mesh many times asks for it at every renderer.
  Box3 Bounds() const;
  // False, with one debug line naming `owner`, for a mesh that cannot be drawn: no corners, a
  // corner that is not there, or a triangle of no area.
  bool Check(std::string_view owner) const;

  std::vector<platform::SolidVertex> vertices;
  std::vector<std::uint32_t> indices;
  // The same shape with fewer corners, drawn instead where it shows small: a software rasteriser
  // pays for every triangle, however few pixels it covers.
  std::shared_ptr<const Mesh> plainer;
  // The same mesh without the triangles that it hides itself from every eye within `eyes`, in its
  // own units, drawn instead while the eye lies there: a toy that the camera follows from one side.
  struct ViewedFrom {
    Box3 eyes;
    std::shared_ptr<const Mesh> mesh;
  };
  std::optional<ViewedFrom> viewedFrom;

 private:
  struct KeptBounds {
    const platform::SolidVertex* corners = nullptr;
    std::size_t count = 0;
    Box3 box = Box3::None();
  };
  mutable KeptBounds keptBounds_;
};

template <class Keep>
void Mesh::AppendKept(const Mesh& from, Keep keep) {
  keptBounds_ = {};
  std::vector<std::uint32_t> renumbered(from.vertices.size(), UINT32_MAX);
  for (std::size_t i = 0; i + 2 < from.indices.size(); i += 3) {
    std::array<glm::vec3, 3> corners;
    for (int k = 0; k < 3; ++k) {
      const platform::SolidVertex& v = from.vertices[from.indices[i + k]];
      corners[k] = {v.x, v.y, v.z};
    }
    if (!keep(std::span<const glm::vec3, 3>(corners))) continue;
    std::array<std::uint32_t, 3> kept;
    for (int k = 0; k < 3; ++k) {
      std::uint32_t& to = renumbered[from.indices[i + k]];
      if (to == UINT32_MAX) {
        to = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(from.vertices[from.indices[i + k]]);
      }
      kept[k] = to;
    }
    AddTriangle(kept[0], kept[1], kept[2]);
  }
}

// Whether the corner is a toy's drawn rim's: unlit, drawn a little behind its place.
bool IsRim(const platform::SolidVertex& corner);

// Whether the triangle's area is below `share` of the square of its longest side: too thin to see,
// or none at all.
bool IsSliver(Vec3 a, Vec3 b, Vec3 c, float share);

// How a mesh is coloured. The tint multiplies the mesh's own colours; it is opaque, so its alpha
// counts for nothing: a locked thing's black of alpha 0 shows as a dark silhouette.
struct Material {
  Color color;
  // Whether it follows the world's bend (shader_values.h).
  bool bends = true;

  // From `from` at 0 to `to` at 1.
  static Material Blend(const Material& from, const Material& to, float t);
  bool operator==(const Material&) const = default;
};

// Draws a mesh with the lit shader, through every camera that sees it.
class MeshRenderer final : public Seen {
 public:
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh,
                        std::shared_ptr<Material> material = nullptr);

  // Shared with other renderers: a change shows on all of them.
  std::shared_ptr<Material> sharedMaterial;
  // This renderer's own, copied from the shared one when first asked for.
  Material& material();
  const Material& ShownMaterial() const { return *sharedMaterial; }

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  // Checked once: a mesh that cannot be drawn is left out.
  bool IsDrawable() const;
  Box3 LocalBox() const override { return bounds_; }

 private:
  std::shared_ptr<const Mesh> mesh_;
  Box3 bounds_;
  bool ownMaterial_ = false;
  mutable std::optional<bool> drawable_;
};

}  // namespace engine
