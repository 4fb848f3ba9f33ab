#include "engine/render/renderer.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/render/mesh.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/shader_values.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.85f;
constexpr float kFaintestAlpha = 0.5f / 255;
// A mesh spanning less of the screen's height than this is drawn with its plainer copy: the
// tunnel's rider, at a fifth of it, shows its outline a pixel or two coarser, for 40% fewer
// triangles.
constexpr float kPlainBelow = 0.25f;
constexpr std::chrono::microseconds kDecodingPoll(500);
// What a quiet frame spends on taking up pictures ahead of need, and the size of those it leaves
// to the frame that shows them: a full-screen picture takes several milliseconds on its own.
constexpr std::chrono::microseconds kAheadBudget(1000);
constexpr int kLargestAhead = 1 << 20;
constexpr platform::Viewport kEverywhere{0, 0, 1 << 14, 1 << 14};
// A triangle is left to the driver, which would turn it away, unless its back faces the camera by
// more than this: the sine of the angle between its plane and the line of sight. Nearer edge-on,
// the driver's rounding might find it facing the other way.
constexpr float kClearlyTurnedAway = 0.1f;
// What shows beside the letterbox, as in a scene without cameras.
constexpr platform::Pixel kBars{28, 41, 69, 255};
// How far above the rows that a camera draws, in the screen's units, a piece of the screen layer
// shares no pixel with them, whatever the rounding.
constexpr float kLayerMargin = 2;
constexpr float kFar = 1e9f;

platform::Matrix Flat(const glm::mat4& matrix) {
  platform::Matrix flat;
  std::copy_n(glm::value_ptr(matrix), 16, flat.begin());
  return flat;
}

std::array<float, 3> Flat(const glm::vec3& vector) { return {vector.x, vector.y, vector.z}; }

platform::Viewport Part(const platform::Viewport& whole, const Rect& share) {
  const auto across = [](int from, int length, float at) {
    return from + static_cast<int>(std::lround(length * at));
  };
  const int x = across(whole.x, whole.width, share.min.x);
  const int y = across(whole.y, whole.height, share.min.y);
  return {x, y, across(whole.x, whole.width, share.max.x) - x,
          across(whole.y, whole.height, share.max.y) - y};
}

// What a camera draws from: the scene's top nodes that are not canvases, or its own subtrees.
template <class Visitor>
void ForEachShown(const Camera& camera, Visitor visit) {
  const Node& sceneRoot = Game::Current().world.SceneRoot();
  for (const Node* root : camera.Roots()) {
    if (root != &sceneRoot) {
      visit(*root);
      continue;
    }
    for (int i = 0; i < root->ChildCount(); ++i) {
      const Node& top = root->ChildAt(i);
      if (!IsOnScreenLayer(top) && !camera.LeavesOut(top)) visit(top);
    }
  }
}

void GatherMeshes(const Camera& camera, const Node& node, std::vector<const MeshRenderer*>& into) {
  if (!node.IsActive()) return;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(&node.ComponentAt(i));
    if (renderer && renderer->IsEnabled() && renderer->IsDrawable() &&
        camera.Sees(node, renderer->LocalBox())) {
      into.push_back(renderer);
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) GatherMeshes(camera, node.ChildAt(i), into);
}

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

}  // namespace

Renderer::Renderer(Game& game)
    : game_(game), pictures_(game.assets.folder()), lettering_(game.assets.folder()) {}

void Renderer::Draw(const platform::Viewport& viewport) {
  const int loadsBefore = loadsSeen_, takenUpBefore = pictures_.takenUp();
  const bool reading = screenReader_.Wanted();
  pass_ = reading ? Pass::GameOnly : Pass::Everything;
  const std::vector<Camera*> cameras = Camera::InOrder();
  if (cameras.empty()) {
    DrawFixedView(viewport);
  } else {
    Camera::CullAll();
    gpu_.DrawInto(nullptr);
    gpu_.Clear(kEverywhere, &kBars);
    // Gathered first, so that each camera can leave out what the layer's opaque bars will hide.
    GatherScreenLayer();
    if (cameras.size() == 1 && !cameras.front()->target) {
      DrawWithLayerAbove(*cameras.front(), viewport);
    } else {
      for (Camera* camera : cameras) DrawThrough(*camera, viewport, {});
      // Batched while the cores fill what the cameras sent.
      gpu_.Flush();
      screenBatcher_.Build(screenStamps_);
      gpu_.DrawInto(nullptr);
      gpu_.DrawFlat(viewport, viewport, screenBatcher_.vertices(), screenBatcher_.batches());
    }
  }
  if (reading) {
    screenReader_.Deliver(gpu_.ReadBack(viewport));
    DrawPlatformOverlays(viewport);
  }
  pass_ = Pass::Everything;
  // The cores fill the last of the frame while what follows goes on.
  gpu_.Flush();
  // After the first frame, which shows no picture yet, rather than in a frame of play.
  if (!std::exchange(metSpriteStates_, true)) gpu_.MeetSpriteStates(viewport);
  // A frame that changed no scene and took up none of its own pictures takes up a few that the
  // scene holds hidden, such as a panel's, so that the frame that first shows them does not.
  if (loadsSeen_ == loadsBefore && pictures_.takenUp() == takenUpBefore) {
    pictures_.TakeUpAhead(kAheadBudget, kLargestAhead, PicturesAhead::RoomWantedFor);
  }
  lettering_.EndFrame();
  gpu_.EndFrame();
  std::erase_if(meshes_, [](const auto& slot) { return slot.second.mesh.expired(); });
  std::erase_if(targets_, [&](const auto& target) {
    return std::ranges::none_of(
        cameras, [&](const Camera* camera) { return camera->target.get() == target.first; });
  });
}

void Renderer::DrawFixedView(const platform::Viewport& viewport) {
  stamps_.clear();
  Visit(game_.world.Root(), {}, 1);
  Batch(batcher_);
  gpu_.Draw(viewport, batcher_.vertices(), batcher_.batches());
}

void Renderer::Batch(Batcher& batcher) {
  GiveSprites();
  batcher.Build(stamps_);
}

void Renderer::GiveSprites() {
  // By now every picture of the frame is being decoded, side by side, and these can queue behind.
  const bool newScene = std::exchange(loadsSeen_, game_.director.loads()) != game_.director.loads();
  // Held pictures that come while the scene plays, such as the next scene's on its way, start too.
  const bool newlyHeld =
      std::exchange(aheadSeen_, PicturesAhead::arrivals()) != PicturesAhead::arrivals();
  if (newScene || newlyHeld) pictures_.Refresh(game_.assets);
  GiveStampsTheirSprites();
}

void Renderer::DrawWithLayerAbove(Camera& camera, const platform::Viewport& window) {
  std::size_t early = 0;
  DrawThrough(camera, window, [&](const platform::Viewport& shown) {
    // What the layer draws in the rows above the camera's goes first, since nothing the camera
    // draws lies under it: the cores fill it while the meshes are still being set up, where they
    // would otherwise fill it at the frame's end.
    const float drawnTop =
        static_cast<float>(shown.y + shown.height - window.y) * kScreenSize.y / window.height;
    // Cut along one line, so that no pixel is left out or drawn twice.
    const float cut = drawnTop + kLayerMargin;
    const Rect aboveCut{{-kFar, cut}, {kFar, kFar}}, belowCut{{-kFar, -kFar}, {kFar, cut}};
    layerInOrder_.clear();
    for (const Stamp& stamp : screenStamps_) {
      const Rect bounds = stamp.part.Bounds();
      if (bounds.max.y <= cut) continue;
      Stamp upper = stamp;
      if (bounds.min.y < cut) upper.part = stamp.part.Within(aboveCut);
      if (!upper.part.Empty()) layerInOrder_.push_back(upper);
    }
    early = layerInOrder_.size();
    if (early == 0) return;
    for (const Stamp& stamp : screenStamps_) {
      const Rect bounds = stamp.part.Bounds();
      if (bounds.min.y >= cut) continue;
      Stamp lower = stamp;
      if (bounds.max.y > cut) lower.part = stamp.part.Within(belowCut);
      if (!lower.part.Empty()) layerInOrder_.push_back(lower);
    }
    screenBatcher_.Build(layerInOrder_, early);
    gpu_.DrawFlat(window, window, screenBatcher_.vertices(),
                  screenBatcher_.batches().first(screenBatcher_.BatchesBefore()));
    gpu_.Flush();
  });
  if (early == 0) {
    screenBatcher_.Build(screenStamps_);
    gpu_.DrawInto(nullptr);
    gpu_.DrawFlat(window, window, screenBatcher_.vertices(), screenBatcher_.batches());
    return;
  }
  gpu_.DrawInto(nullptr);
  gpu_.DrawFlat(window, window, screenBatcher_.vertices(),
                screenBatcher_.batches().subspan(screenBatcher_.BatchesBefore()));
}

void Renderer::DrawThrough(Camera& camera, const platform::Viewport& window,
                           const std::function<void(const platform::Viewport&)>& afterClear) {
  if (!camera.IsUsable()) return;
  platform::RenderTarget* target = camera.target ? &TargetOf(camera) : nullptr;
  const platform::Viewport whole =
      target ? platform::Viewport{0, 0, target->width, target->height} : window;
  const platform::Viewport area = Part(whole, camera.viewport);
  if (area.width <= 0 || area.height <= 0) return;
  // What the screen layer's opaque bars hide of the window is not drawn.
  const platform::Viewport shown = target ? area : Unhidden(camera, area, window);
  gpu_.DrawInto(target);
  const platform::Pixel background{
      static_cast<std::uint8_t>(Clamp01(camera.clearColor.r) * 255 + 0.5f),
      static_cast<std::uint8_t>(Clamp01(camera.clearColor.g) * 255 + 0.5f),
      static_cast<std::uint8_t>(Clamp01(camera.clearColor.b) * 255 + 0.5f), 255};
  // Cleared whole all the same: the driver clears a part of the window by drawing over it.
  gpu_.Clear(area, camera.clearsColor ? &background : nullptr);
  if (afterClear) afterClear(shown);
  if (camera.beforeDraw) Guarded(camera.node().name, [&] { camera.beforeDraw(camera); });
  if (shown.height > 0) {
    DrawMeshes(camera, area, shown);
    if (camera.projection == Projection::Orthographic) {
      // Filled while its sprites are gathered.
      gpu_.Flush();
      DrawFlat(camera, whole, shown);
    }
  }
  if (target) {
    camera.target->pixels = gpu_.ReadBack(whole);
    ++camera.target->framesDrawn;
    gpu_.DrawInto(nullptr);
  }
}

platform::Viewport Renderer::Unhidden(const Camera& camera, const platform::Viewport& area,
                                      const platform::Viewport& window) const {
  // Bars that span the camera's width, one under another from its top edge down.
  const Rect seen{camera.viewport.min * kScreenSize, camera.viewport.max * kScreenSize};
  float top = seen.max.y;
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (const Rect& bar : screenBatcher_.bars()) {
      if (bar.min.x <= seen.min.x && bar.max.x >= seen.max.x && bar.max.y >= top &&
          bar.min.y < top) {
        top = bar.min.y;
        lowered = true;
      }
    }
  }
  if (top >= seen.max.y) return area;
  // A row is hidden when its pixels' centres are; one more is kept for the rounding.
  const float hiddenFrom = window.y + window.height * top / kScreenSize.y;
  const int kept = static_cast<int>(std::ceil(hiddenFrom)) + 1 - area.y;
  return {area.x, area.y, area.width, std::clamp(kept, 0, area.height)};
}

void Renderer::DrawMeshes(Camera& camera, const platform::Viewport& area,
                          const platform::Viewport& unhidden) {
  std::vector<const MeshRenderer*> shown;
  ForEachShown(camera, [&](const Node& top) { GatherMeshes(camera, top, shown); });
  if (shown.empty()) return;
  const glm::mat4 cameraToWorld =
      HasShaderMatrix("_Camera2World") ? ShaderMatrix("_Camera2World") : camera.CameraToWorld();
  const glm::mat4 worldToCamera =
      HasShaderMatrix("_World2Camera") ? ShaderMatrix("_World2Camera") : camera.WorldToCamera();
  BentSight sight{
      camera.ProjectionMatrix() * camera.WorldToCamera(), cameraToWorld * worldToCamera,
      ShaderFloat("_HORIZON"), ShaderFloat("_SPREAD"),
      glm::mat3(cameraToWorld) * glm::vec3(ShaderFloat("_BEND_X"), ShaderFloat("_BEND_Y"), 0)};
  sight.top = 2.f * static_cast<float>(unhidden.y + unhidden.height - area.y) /
                  static_cast<float>(area.height) -
              1.f;
  sight.pixels = {area.width, area.height};
  solids_.clear();
  facingIndices_.clear();
  const glm::mat4 view = camera.WorldToCamera();
  const bool culls = camera.projection == Projection::Perspective &&
                     CullsByPlaneSide(view, camera.ProjectionMatrix());
  const glm::vec4 eye = glm::inverse(view) * glm::vec4(0, 0, 0, 1);
  for (const MeshRenderer* renderer : shown) {
    const glm::mat4& model = renderer->node().WorldMatrix();
    const Material& material = renderer->ShownMaterial();
    const std::shared_ptr<const Mesh>& mesh = renderer->mesh();
    const bool small =
        mesh->plainer && camera.ShareOfHeight(renderer->node(), renderer->LocalBox()) < kPlainBelow;
    const std::shared_ptr<const Mesh>& drawn = small ? mesh->plainer : mesh;
    const MeshSlot& slot = SlotOf(drawn);
    // The camera's cull is widened for what the bend may bring into view; what it then leaves
    // outside the view, bent as the shader bends it, or under the screen layer's bars, would only
    // cost the driver its triangles.
    const InSight inSight = sight.Judge(model, slot.bounds, material.bends);
    if (!inSight.any) continue;
    // So would the triangles that face away, which the driver shades and sets up before it turns
    // them away, and, of a mesh that reaches beyond what is drawn, those that lie wholly beyond
    // one side of it. Where the bend moves a mesh, its triangles may face otherwise than here.
    int first = -1, count = 0;
    if (culls) {
      const std::size_t start = facingIndices_.size();
      const bool bent = sight.Bends(model, slot.bounds, material.bends);
      if (bent) sight.Bend(*drawn, model, bent_);
      const bool partly = inSight.straddled != 0;
      if (partly && bent) {
        sight.SidesBeyond(
            sight.worldToClip, inSight.straddled, bent_.size(),
            [&](std::size_t i) { return bent_[i]; }, sidesBeyond_);
      } else if (partly) {
        sight.SidesBeyond(
            sight.worldToClip * model, inSight.straddled, drawn->vertices.size(),
            [&](std::size_t i) {
              const platform::SolidVertex& v = drawn->vertices[i];
              return glm::vec3(v.x, v.y, v.z);
            },
            sidesBeyond_);
      }
      const auto outside = [&](const std::uint32_t* corners) {
        return partly && (sidesBeyond_[corners[0]] & sidesBeyond_[corners[1]] &
                          sidesBeyond_[corners[2]]) != 0;
      };
      if (!bent) {
        // In the mesh's own units.
        const glm::vec3 seenFrom(glm::inverse(model) * eye);
        KeepFacing(
            *drawn,
            [&](std::size_t triangle, const std::uint32_t* corners) {
              const Face& face = slot.faces[triangle];
              const glm::vec3 toEye = seenFrom - face.middle;
              return !ClearlyTurnedAway(glm::dot(face.normal, toEye), toEye, 1) &&
                     !outside(corners);
            },
            facingIndices_);
      } else {
        // In the world, where a mirrored model is wound the other way round.
        const float wound = glm::determinant(glm::mat3(model)) < 0 ? -1.f : 1.f;
        const glm::vec3 seenFrom(eye);
        KeepFacing(
            *drawn,
            [&](std::size_t, const std::uint32_t* corners) {
              const glm::vec3& a = bent_[corners[0]];
              const glm::vec3 across = glm::cross(bent_[corners[1]] - a, bent_[corners[2]] - a);
              const glm::vec3 toEye = seenFrom - a;
              return !ClearlyTurnedAway(wound * glm::dot(across, toEye), toEye,
                                        glm::dot(across, across)) &&
                     !outside(corners);
            },
            facingIndices_);
      }
      count = static_cast<int>(facingIndices_.size() - start);
      if (count == 0) continue;
      if (count == static_cast<int>(drawn->indices.size())) {
        facingIndices_.resize(start);
      } else {
        first = static_cast<int>(start);
      }
    }
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
    platform::SolidDraw draw{slot.buffer.get(),
                             first,
                             count,
                             Flat(model),
                             {},
                             {material.color.r, material.color.g, material.color.b},
                             material.bends,
                             glm::determinant(glm::mat3(model)) < 0};
    std::copy_n(glm::value_ptr(normals), 9, draw.normals.begin());
    solids_.push_back(draw);
  }
  const Fog& fog = camera.fog;
  const glm::vec3 light = glm::length(glm::vec3(camera.lightDirection)) > 0
                              ? glm::normalize(glm::vec3(camera.lightDirection))
                              : glm::vec3(0, -1, 0);
  const auto matrixOr = [](const char* name, const glm::mat4& otherwise) {
    return Flat(HasShaderMatrix(name) ? ShaderMatrix(name) : otherwise);
  };
  const platform::SolidPass pass{Flat(camera.WorldToCamera()),
                                 Flat(camera.ProjectionMatrix()),
                                 Flat(light),
                                 Clamp01(camera.ambient),
                                 fog.on,
                                 {fog.color.r, fog.color.g, fog.color.b},
                                 fog.start,
                                 fog.end,
                                 ShaderFloat("_HORIZON"),
                                 ShaderFloat("_SPREAD"),
                                 ShaderFloat("_BEND_X"),
                                 ShaderFloat("_BEND_Y"),
                                 matrixOr("_Camera2World", camera.CameraToWorld()),
                                 matrixOr("_World2Camera", camera.WorldToCamera())};
  gpu_.DrawSolids(area, unhidden, pass, solids_, facingIndices_);
}

void Renderer::DrawFlat(Camera& camera, const platform::Viewport& whole,
                        const platform::Viewport& area) {
  const Affine view = camera.FlatView();
  if (view.Collapsed()) return;
  stamps_.clear();
  view_ = view;
  shownArea_ = {camera.viewport.min * kScreenSize, camera.viewport.max * kScreenSize};
  Inherited unclipped;
  unclipped.clip = {Vec2(-1e9f), Vec2(1e9f)};
  ForEachShown(camera, [&](const Node& top) { Visit(top, unclipped, 1); });
  view_.reset();
  Batch(batcher_);
  gpu_.DrawFlat(whole, area, batcher_.vertices(), batcher_.batches());
}

void Renderer::GatherScreenLayer() {
  stamps_.clear();
  World& world = game_.world;
  for (int i = 0; i < world.SceneRoot().ChildCount(); ++i) {
    const Node& top = world.SceneRoot().ChildAt(i);
    if (IsOnScreenLayer(top)) Visit(top, {}, 1);
  }
  Visit(world.Persistent(), {}, 1);
  GiveSprites();
  screenBatcher_.FindBars(stamps_);
  screenStamps_.swap(stamps_);
}

void Renderer::DrawPlatformOverlays(const platform::Viewport& viewport) {
  pass_ = Pass::OverlaysOnly;
  stamps_.clear();
  Visit(game_.world.Persistent(), {}, 1);
  Batch(batcher_);
  gpu_.DrawInto(nullptr);
  gpu_.DrawFlat(viewport, viewport, batcher_.vertices(), batcher_.batches());
}

bool Renderer::IsSkippedInThisPass(const Node& node) const {
  if (pass_ == Pass::Everything) return false;
  const Node* parent = node.Parent();
  if (parent == &game_.world.Persistent()) {
    return (node.PersistLayer() >= kPlatformOverlayLayer) == (pass_ == Pass::GameOnly);
  }
  // Only the persistent nodes are sorted between the passes; the scene is the game's.
  return pass_ == Pass::OverlaysOnly && parent == &game_.world.Root() &&
         &node == &game_.world.SceneRoot();
}

Renderer::MeshSlot& Renderer::SlotOf(const std::shared_ptr<const Mesh>& mesh) {
  MeshSlot& slot = meshes_[mesh.get()];
  // The same address may have been taken by a later mesh.
  if (!slot.buffer || slot.mesh.expired()) {
    slot.mesh = mesh;
    slot.buffer = std::make_unique<platform::MeshBuffer>(mesh->vertices, mesh->indices);
    slot.bounds = mesh->Bounds();
    slot.faces.clear();
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      const auto corner = [&](std::size_t k) {
        const platform::SolidVertex& v = mesh->vertices[mesh->indices[i + k]];
        return glm::vec3(v.x, v.y, v.z);
      };
      const glm::vec3 across = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      const float length = glm::length(across);
      slot.faces.push_back(
          {length > 0 ? across / length : glm::vec3(0), (corner(0) + corner(1) + corner(2)) / 3.f});
    }
  }
  return slot;
}

platform::RenderTarget& Renderer::TargetOf(const Camera& camera) {
  auto& target = targets_[camera.target.get()];
  if (!target || target->width != camera.target->width || target->height != camera.target->height) {
    target = std::make_unique<platform::RenderTarget>(std::max(1, camera.target->width),
                                                      std::max(1, camera.target->height));
  }
  return *target;
}

void Renderer::DrawOnly(const Picture& picture, const platform::Viewport& viewport) {
  const Rect screen{{0, 0}, kScreenSize};
  const Stamp stamp{&pictures_.Get(picture.info()), Affine::Onto(screen), Polygon(screen), {}};
  batcher_.Build(std::span(&stamp, 1));
  gpu_.Draw(viewport, batcher_.vertices(), batcher_.batches());
}

void Renderer::Visit(const Node& node, const Inherited& above, float brightness) {
  if (!node.IsActive() || IsSkippedInThisPass(node)) return;
  const Inherited here = above.Through(node);
  if (here.alpha <= 0 || here.clip.Empty()) return;
  if (const auto* button = node.Get<Button>(); button && button->IsPressed()) {
    brightness *= kPressedBrightness;
  }
  clip_ = here.clip;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const auto* graphic = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
    if (!graphic || !graphic->IsEnabled()) continue;
    const Color& own = graphic->color;
    const Color tint{own.r * brightness, own.g * brightness, own.b * brightness,
                     graphic->ShownAlpha() * here.alpha};
    if (tint.a >= kFaintestAlpha) Guarded(node.name, [&] { graphic->Draw(*this, tint); });
  }
  for (int i = 0; i < node.ChildCount(); ++i) Visit(node.ChildAt(i), here, brightness);
}

void Renderer::GiveStampsTheirSprites() {
  // Pictures that are decoded go to the graphics card while the rest are still being decoded, so
  // that the largest, which take the longest, hold up little else.
  auto& awaiting = stampsAwaitingSprites_;
  const auto decoded = [&](const auto& entry) { return pictures_.IsDecoded(entry.second.info()); };
  while (!awaiting.empty()) {
    if (std::ranges::none_of(awaiting, decoded)) {
      pictures_.AwaitDecoding(awaiting.front().second.info(), kDecodingPoll);
    }
    std::erase_if(awaiting, [&](const auto& entry) {
      if (!decoded(entry)) return false;
      Stamp& stamp = stamps_[entry.first];
      stamp.sprite = &pictures_.Get(entry.second.info());
      if (const auto* texture = stamp.sprite->texture.get(); texture && texture->HoldsPixels()) {
        gpu_.Settle(*texture, NeedsMipmaps(stamp));
      }
      return true;
    });
  }
}

bool Renderer::AddStamp(Stamp stamp) {
  stamp.part = stamp.part.Within(clip_);
  if (view_) {
    stamp.toScreen = *view_ * stamp.toScreen;
    stamp.part = stamp.part.Mapped(*view_).Within(shownArea_);
  }
  if (stamp.part.Empty() || stamp.toScreen.Collapsed()) return false;
  stamps_.push_back(stamp);
  return true;
}

void Renderer::DrawPicture(const Picture& picture, const Affine& toScreen, const Polygon& part,
                           Color tint) {
  if (!picture || !AddStamp({nullptr, toScreen, part, tint})) return;
  if (picture.Name() == Assets::kFlatPicture) return;
  pictures_.Want(picture.info());
  stampsAwaitingSprites_.emplace_back(stamps_.size() - 1, picture);
}

void Renderer::DrawText(const std::string& text, const TextStyle& style, const Affine& toScreen,
                        Color tint) {
  if (toScreen.Collapsed()) return;
  const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * tint.a);
  for (const Lettering::Piece& piece : lettering_.Set(text, style)) {
    AddStamp({&piece.sprite, toScreen * Affine::Onto(piece.place),
              Polygon(piece.place).Mapped(toScreen), piece.isOutline ? outline : tint});
  }
}

}  // namespace engine
