#include "engine/render/mesh_cull.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/shader_values.h"

namespace engine {
namespace {

// A triangle is left to the driver, which would turn it away, unless its back faces the camera by
// more than this: the sine of the angle between its plane and the line of sight. Nearer edge-on,
// the driver's rounding might find it facing the other way.
constexpr float kClearlyTurnedAway = 0.1f;

// Whether the driver's culling of back faces comes down to which side of each triangle's plane the
// eye lies on: a projection with its centre at the view's origin, and neither it nor the view
// turning the world inside out.
bool CullsByPlaneSide(const glm::mat4& view, const glm::mat4& projection) {
  const glm::mat3 seen{glm::vec3(projection[0][0], projection[0][1], projection[0][3]),
                       glm::vec3(projection[1][0], projection[1][1], projection[1][3]),
                       glm::vec3(projection[2][0], projection[2][1], projection[2][3])};
  return projection[3][0] == 0 && projection[3][1] == 0 && projection[3][3] == 0 &&
         glm::determinant(seen) > 0 && glm::determinant(glm::mat3(view)) > 0;
}

bool ClearlyTurnedAway(float side, const glm::vec3& toEye, float across) {
  return (side < 0) &
         (side * side > kClearlyTurnedAway * kClearlyTurnedAway * across * glm::dot(toEye, toEye));
}

// Appends the triangles whose front `faces` says the eye may see, without a branch that the
// processor would guess wrong half the time.
template <class Faces>
void KeepFacing(const Mesh& mesh, Faces faces, std::vector<std::uint32_t>& into) {
  const std::size_t start = into.size();
  into.resize(start + mesh.indices.size());
  std::uint32_t* out = into.data() + start;
  const std::uint32_t* in = mesh.indices.data();
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    out[0] = in[i], out[1] = in[i + 1], out[2] = in[i + 2];
    out += faces(i / 3, in + i) ? 3 : 0;
  }
  into.resize(static_cast<std::size_t>(out - into.data()));
}

glm::mat4 ShaderMatrixOr(const char* name, const glm::mat4& otherwise) {
  return HasShaderMatrix(name) ? ShaderMatrix(name) : otherwise;
}

}  // namespace

BentSight BentSight::Of(const Camera& camera, const platform::Viewport& area,
                        const platform::Viewport& unhidden) {
  const glm::mat4 cameraToWorld = ShaderMatrixOr("_Camera2World", camera.CameraToWorld());
  const glm::mat4 worldToCamera = ShaderMatrixOr("_World2Camera", camera.WorldToCamera());
  BentSight sight{
      camera.ProjectionMatrix() * camera.WorldToCamera(), cameraToWorld * worldToCamera,
      ShaderFloat("_HORIZON"), ShaderFloat("_SPREAD"),
      glm::mat3(cameraToWorld) * glm::vec3(ShaderFloat("_BEND_X"), ShaderFloat("_BEND_Y"), 0)};
  sight.top = 2.f * static_cast<float>(unhidden.y + unhidden.height - area.y) /
                  static_cast<float>(area.height) -
              1.f;
  sight.pixels = {area.width, area.height};
  const glm::mat4 view = camera.WorldToCamera();
  sight.culls = camera.projection == Projection::Perspective &&
                CullsByPlaneSide(view, camera.ProjectionMatrix());
  sight.eye = glm::inverse(view) * glm::vec4(0, 0, 0, 1);
  return sight;
}

std::optional<Rect> BentSight::PixelsOf(const glm::mat4& model, const Box3& box, bool bends) const {
  if (box.Empty() || Bends(model, box, bends)) return std::nullopt;
  Rect pixelsIn{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 clip = worldToClip * model * glm::vec4(box.Corner(i), 1);
    // In front of the near plane, and well away from the eye.
    if (clip.w <= 1e-3f || clip.z < -clip.w) return std::nullopt;
    const glm::vec2 at = (glm::vec2(clip) / clip.w + 1.f) * 0.5f * pixels;
    pixelsIn.min = glm::min(glm::vec2(pixelsIn.min), at);
    pixelsIn.max = glm::max(glm::vec2(pixelsIn.max), at);
  }
  return pixelsIn;
}

std::uint8_t MeshCuller::CoversOver(const BentSight& sight, const MeshInPass& mesh) {
  if (sight.covers.empty()) return 0;
  const std::optional<Rect> pixels =
      sight.PixelsOf(mesh.model, mesh.slot->bounds, mesh.material.bends);
  if (!pixels) return 0;
  const std::size_t tried = std::min<std::size_t>(sight.covers.size(), 8);
  std::uint8_t covering = 0;
  for (std::size_t c = 0; c < tried; ++c) {
    if (!sight.covers[c].Overlap(*pixels).Empty()) covering |= static_cast<std::uint8_t>(1 << c);
  }
  if (!covering) return 0;
  // A triangle whose corners all lie under one cover lies wholly under it.
  const glm::mat4 toClip = sight.worldToClip * mesh.model;
  const std::vector<platform::SolidVertex>& corners = mesh.drawn->vertices;
  coversOver_.resize(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const platform::SolidVertex& v = corners[i];
    const glm::vec4 clip = toClip * glm::vec4(v.x, v.y, v.z, 1);
    std::uint8_t under = 0;
    if (clip.w > 1e-3f) {
      const glm::vec2 at = (glm::vec2(clip) / clip.w + 1.f) * 0.5f * sight.pixels;
      for (std::size_t c = 0; c < tried; ++c) {
        const Rect& cover = sight.covers[c];
        const bool within = cover.min.x <= at.x && at.x <= cover.max.x && cover.min.y <= at.y &&
                            at.y <= cover.max.y;
        under |= within ? static_cast<std::uint8_t>(1 << c) : 0;
      }
    }
    coversOver_[i] = under & covering;
  }
  return covering;
}

void MeshCuller::Add(const BentSight& sight, const MeshInPass& mesh,
                     std::vector<platform::SolidDraw>& draws, std::vector<std::uint32_t>& indices) {
  const glm::mat4& model = mesh.model;
  const Mesh& drawn = *mesh.drawn;
  const MeshSlot& slot = *mesh.slot;
  const Material& material = mesh.material;
  // The camera's cull is widened for what the bend may bring into view; what it then leaves
  // outside the view, bent as the shader bends it, or under the screen layer's bars, would only
  // cost the driver its triangles.
  const InSight inSight = sight.Judge(model, slot.bounds, material.bends);
  if (!inSight.any) return;
  // So would the triangles that face away, which the driver shades and sets up before it turns
  // them away, and, of a mesh that reaches beyond what is drawn, those that lie wholly beyond
  // one side of it. Where the bend moves a mesh, its triangles may face otherwise than here.
  int first = -1, count = 0;
  if (sight.culls) {
    const std::size_t start = indices.size();
    const bool bent = sight.Bends(model, slot.bounds, material.bends);
    if (bent) sight.Bend(drawn, model, bent_);
    const bool partly = inSight.straddled != 0;
    if (partly && bent) {
      sight.SidesBeyond(
          sight.worldToClip, inSight.straddled, bent_.size(),
          [&](std::size_t i) { return bent_[i]; }, sidesBeyond_);
    } else if (partly) {
      sight.SidesBeyond(
          sight.worldToClip * model, inSight.straddled, drawn.vertices.size(),
          [&](std::size_t i) {
            const platform::SolidVertex& v = drawn.vertices[i];
            return glm::vec3(v.x, v.y, v.z);
          },
          sidesBeyond_);
    }
    const std::uint8_t covering = bent ? 0 : CoversOver(sight, mesh);
    const auto outside = [&](const std::uint32_t* corners) {
      return (partly && (sidesBeyond_[corners[0]] & sidesBeyond_[corners[1]] &
                         sidesBeyond_[corners[2]]) != 0) ||
             (covering &&
              (coversOver_[corners[0]] & coversOver_[corners[1]] & coversOver_[corners[2]]) != 0);
    };
    if (!bent) {
      // In the mesh's own units.
      const glm::vec3 seenFrom(glm::inverse(model) * sight.eye);
      KeepFacing(
          drawn,
          [&](std::size_t triangle, const std::uint32_t* corners) {
            const MeshSlot::Face& face = slot.faces[triangle];
            const glm::vec3 toEye = seenFrom - face.middle;
            return !ClearlyTurnedAway(glm::dot(face.normal, toEye), toEye, 1) && !outside(corners);
          },
          indices);
    } else {
      // In the world, where a mirrored model is wound the other way round.
      const float wound = glm::determinant(glm::mat3(model)) < 0 ? -1.f : 1.f;
      const glm::vec3 seenFrom(sight.eye);
      KeepFacing(
          drawn,
          [&](std::size_t, const std::uint32_t* corners) {
            const glm::vec3& a = bent_[corners[0]];
            const glm::vec3 across = glm::cross(bent_[corners[1]] - a, bent_[corners[2]] - a);
            const glm::vec3 toEye = seenFrom - a;
            return !ClearlyTurnedAway(wound * glm::dot(across, toEye), toEye,
                                      glm::dot(across, across)) &&
                   !outside(corners);
          },
          indices);
    }
    count = static_cast<int>(indices.size() - start);
    if (count == 0) return;
    if (count == static_cast<int>(drawn.indices.size())) {
      indices.resize(start);
    } else {
      first = static_cast<int>(start);
    }
  }
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
  platform::SolidDraw draw{slot.buffer.get(),
                           first,
                           count,
                           {},
                           {},
                           {material.color.r, material.color.g, material.color.b},
                           material.bends,
                           glm::determinant(glm::mat3(model)) < 0};
  std::copy_n(glm::value_ptr(model), 16, draw.model.begin());
  std::copy_n(glm::value_ptr(normals), 9, draw.normals.begin());
  draws.push_back(draw);
}

}  // namespace engine
