#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "platform/gpu.h"

namespace engine {

class Camera;

// A mesh as the graphics card holds it, and which way each of its triangles faces.
struct MeshSlot {
  // In the mesh's own units.
  struct Face {
    glm::vec3 normal;  // of unit length, outwards
    glm::vec3 middle;
  };
  std::weak_ptr<const Mesh> mesh;
  std::unique_ptr<platform::MeshBuffer> buffer;
  Box3 bounds;  // of the corners as they are drawn
  std::vector<Face> faces;
};

// One mesh of a camera's pass, as this frame draws it.
struct MeshInPass {
  glm::mat4 model;
  const Mesh* drawn;  // the mesh, or its plainer copy
  const MeshSlot* slot;
  Material material;
};

// Which sides of what is drawn a mesh reaches beyond, one bit a side; none of it shows when it
// lies wholly beyond one of them.
struct InSight {
  bool any;
  std::uint8_t straddled;
};

constexpr std::uint8_t SideBit(int axis, float side) {
  return static_cast<std::uint8_t>(1 << (axis * 2 + (side > 0 ? 1 : 0)));
}

// Where the lit shader may put a mesh's corners. A mesh that bends is taken into the bend's camera
// and back, and beyond the horizon each corner is moved along one direction by the spread times
// the square of its depth beyond. So a box's corners, bent, all lie in the box swept along that
// direction from the least to the most that any of them is moved: the hull of sixteen points,
// out of sight when every one lies beyond the same side of the view.
struct BentSight {
  glm::mat4 worldToClip;
  glm::mat4 throughBendCamera;  // to the bend's camera and back
  float horizon;
  float spread;
  glm::vec3 bend;  // in the world, for a move of one
  // The top of the rows drawn on, from -1 at the foot of the view to 1 at its top: the screen
  // layer's opaque bars may hide the rest.
  float top = 1;
  // The size in pixels of the rows and columns drawn on.
  glm::vec2 pixels{1, 1};
  // Areas of the pixels drawn on that the screen layer hides, a little shrunk for the rounding:
  // what lies wholly within one of them would not show.
  std::span<const Rect> covers;
  glm::vec4 eye{0, 0, 0, 1};  // in the world
  // Whether the triangles that face away may be left out here, as the driver would turn them away.
  bool culls = false;

  // The camera's, this frame.
  static BentSight Of(const Camera& camera, const platform::Viewport& area,
                      const platform::Viewport& unhidden);

  // Where the corners of an unbent mesh lie in the pixels drawn on, from their bottom left corner,
  // if it lies wholly in front of the camera.
  std::optional<Rect> PixelsOf(const glm::mat4& model, const Box3& box, bool bends) const;

  // A point `across` the side, in clip space, and `w` its last coordinate: well beyond, so that
  // the driver's rounding of the same sums cannot bring it back.
  static bool WellBeyond(float across, float edge, float w) {
    return across - edge * w > 1e-3f * (std::abs(across) + std::abs(w));
  }
  float EdgeOf(int axis, float side) const { return axis == 1 && side > 0 ? top : 1; }

  InSight Judge(const glm::mat4& model, const Box3& box, bool bends) const {
    if (box.Empty()) return {false, 0};
    glm::vec3 corners[8];
    float nearest = 1e30f, farthest = -1e30f;
    for (int i = 0; i < 8; ++i) {
      const glm::vec4 world = model * glm::vec4(box.Corner(i), 1);
      nearest = std::min(nearest, world.z);
      farthest = std::max(farthest, world.z);
      corners[i] = glm::vec3(bends ? throughBendCamera * world : world);
    }
    const auto moved = [&](float z) {
      const float beyond = std::max(z - horizon, 0.f);
      return spread * beyond * beyond;
    };
    const float least = bends ? moved(nearest) : 0, most = bends ? moved(farthest) : 0;
    glm::vec4 clip[16];
    int count = 0;
    for (const glm::vec3& corner : corners) {
      clip[count++] = worldToClip * glm::vec4(corner + bend * least, 1);
      if (most != least) clip[count++] = worldToClip * glm::vec4(corner + bend * most, 1);
    }
    if (CoversNoPixel(clip, count)) return {false, 0};
    std::uint8_t straddled = 0;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.f, 1.f}) {
        const float edge = EdgeOf(axis, side);
        const bool beyond = std::all_of(clip, clip + count, [&](const glm::vec4& c) {
          return WellBeyond(side * c[axis], edge, c.w);
        });
        if (beyond) return {false, 0};
        // Within by as much again.
        const bool within = std::all_of(clip, clip + count, [&](const glm::vec4& c) {
          return WellBeyond(-side * c[axis], -edge, c.w);
        });
        if (!within) straddled |= SideBit(axis, side);
      }
    }
    return {true, straddled};
  }

  // Whether what lies within the points, all in front of the camera, reaches no pixel's middle
  // along one of the screen's axes: a triangle fills only the pixels whose middles it covers, and
  // a toy shrunk to nothing on its way in or out would still cost the driver all its triangles.
  // A rim's corners are pushed back along the lines of sight, and so stay where they show.
  bool CoversNoPixel(const glm::vec4* clip, int count) const {
    glm::vec2 low(1e30f), high(-1e30f);
    for (int i = 0; i < count; ++i) {
      if (clip[i].w <= 1e-6f) return false;
      const glm::vec2 at = (glm::vec2(clip[i]) / clip[i].w + 1.f) * 0.5f * pixels;
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    // Widened by a hundredth of a pixel for the driver's rounding of the same sums.
    constexpr float kSlack = 0.01f;
    for (int axis = 0; axis < 2; ++axis) {
      const float firstMiddle = std::ceil(low[axis] - 0.5f - kSlack) + 0.5f;
      if (firstMiddle > high[axis] + kSlack) return true;
    }
    return false;
  }

  // For each of `count` points, in the units that `toClip` takes, the sides among `sides` that it
  // lies well beyond.
  template <class Point>
  void SidesBeyond(const glm::mat4& toClip, std::uint8_t sides, std::size_t count, Point point,
                   std::vector<std::uint8_t>& into) const {
    struct Side {
      glm::vec4 row;
      float side, edge;
      std::uint8_t bit;
    };
    Side tested[6];
    int n = 0;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.f, 1.f}) {
        if (sides & SideBit(axis, side)) {
          tested[n++] = {glm::row(toClip, axis), side, EdgeOf(axis, side), SideBit(axis, side)};
        }
      }
    }
    const glm::vec4 last = glm::row(toClip, 3);
    into.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const glm::vec4 at(point(i), 1);
      const float w = glm::dot(last, at);
      std::uint8_t beyond = 0;
      for (int k = 0; k < n; ++k) {
        const Side& s = tested[k];
        beyond |= WellBeyond(s.side * glm::dot(s.row, at), s.edge, w) ? s.bit : 0;
      }
      into[i] = beyond;
    }
  }

  // The mesh's corners in the world, near enough where the shader puts them.
  void Bend(const Mesh& mesh, const glm::mat4& model, std::vector<glm::vec3>& into) const {
    const glm::mat4 through = throughBendCamera * model;
    const glm::vec4 depth = glm::row(model, 2);
    into.resize(mesh.vertices.size());
    glm::vec3* out = into.data();
    for (const platform::SolidVertex& vertex : mesh.vertices) {
      const glm::vec4 at(vertex.x, vertex.y, vertex.z, 1);
      const float beyond = std::max(glm::dot(depth, at) - horizon, 0.f);
      *out++ = glm::vec3(through * at) + bend * (spread * beyond * beyond);
    }
  }

  // Whether the bend moves any of the box's corners.
  bool Bends(const glm::mat4& model, const Box3& box, bool bends) const {
    if (!bends || spread == 0 || bend == glm::vec3(0)) return false;
    for (int i = 0; i < 8; ++i) {
      if ((model * glm::vec4(box.Corner(i), 1)).z > horizon) return true;
    }
    return false;
  }
};

// Leaves out of a pass's meshes what would not show, and gives the rest as the driver takes them:
// one for each thread that does so, for the room it works in.
class MeshCuller {
 public:
  // Appends the mesh's draw, and those of its triangles that may show, unless none may.
  void Add(const BentSight& sight, const MeshInPass& mesh, std::vector<platform::SolidDraw>& draws,
           std::vector<std::uint32_t>& indices);

 private:
  // Which of the sight's covers the mesh reaches under, finding for each of its corners those it
  // lies under.
  std::uint8_t CoversOver(const BentSight& sight, const MeshInPass& mesh);

  std::vector<glm::vec3> bent_;            // the mesh's corners as the bend puts them
  std::vector<std::uint8_t> sidesBeyond_;  // and the sides of the view that each lies beyond
  std::vector<std::uint8_t> coversOver_;   // and the covers that each lies under
};

}  // namespace engine
