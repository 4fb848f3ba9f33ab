/*
 * Decides which nodes a camera shows, maps points between world and screen, and tests boxes
 * against its view. Enabled cameras register themselves in one shared list, and Ordered() hands
 * them out by drawing order. Once a frame CullAll has the cameras run their hooks and fix
 * cullMatrix_, which Sees and ShareOfHeight then read, so those two need a Cull first. Mapping
 * points works from the camera's current pose instead and leaves out the projection override,
 * which affects culling. The functions at the end pick the topmost camera that shows a node to
 * find its place on the screen.
 */
#include "engine/render/camera.h"

#include "engine/physics/collider.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/screen.h"
#include "engine/game.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& Registered() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

// The registered cameras in drawing order, sorted again only when a camera has come, gone or
// changed its order: visibility and drawing ask for it for every node they judge.
const std::vector<Camera*>& Ordered() {
  struct Sorted {
    std::vector<Camera*> cameras;
    std::vector<const Camera*> registeredAs;  // the registration order they were sorted from
    std::vector<int> orders;
  };
  static Sorted sorted;
  auto& registered = Registered();
  // Emptied references go first, since the loops below read through them.
  std::erase_if(registered, [](const Ref<Camera>& camera) { return !camera; });
  // The sorted list holds if the same cameras stand registered in the same sequence with the same
  // orders. Otherwise it is rebuilt in place, so a reference returned earlier sees the change.
  bool fresh = sorted.registeredAs.size() == registered.size();
  for (std::size_t i = 0; fresh && i < registered.size(); ++i) {
    fresh =
        sorted.registeredAs[i] == registered[i].get() && sorted.orders[i] == registered[i]->order;
  }
  if (fresh) return sorted.cameras;
  sorted = {};
  for (const Ref<Camera>& camera : registered) {
    sorted.cameras.push_back(camera.get());
    sorted.registeredAs.push_back(camera.get());
    sorted.orders.push_back(camera->order);
  }
  // Stable, so cameras of equal order keep their registration order: A, B and C with orders 1, 0
  // and 1 come out as B, A, C.
  std::ranges::stable_sort(sorted.cameras, {}, &Camera::order);
  return sorted.cameras;
}

// The two ends, on the near and the far plane, of the line of sight through a pixel.
std::pair<glm::vec3, glm::vec3> SightLine(const Camera& camera, Vec2 pixel) {
  const Rect area{camera.viewport.min * kScreenSize, camera.viewport.max * kScreenSize};
  // From pixels to -1 to 1 across the viewport: its centre gives 0, its upper corner 1.
  const Vec2 ndc = (pixel - area.min) / area.Size() * 2.f - 1.f;
  const glm::mat4 back = camera.CameraToWorld() * glm::inverse(camera.NormalProjection());
  const auto unproject = [&](float z) {
    const glm::vec4 point = back * glm::vec4(ndc, z, 1);
    // Dividing by w undoes the perspective.
    return glm::vec3(point) / point.w;
  };
  return {unproject(-1), unproject(1)};
}

}  // namespace

void Camera::ShowOnly(Node& subtree) { shown_.emplace_back(subtree); }

bool Camera::Shows(const Node& node) const {
  const auto within = [&](const Camera& camera) {
    return std::ranges::any_of(camera.shown_,
                               [&](const Ref<Node>& root) { return root && node.IsWithin(*root); });
  };
  // A camera with a list shows those subtrees alone; one without shows whatever no registered
  // camera claims. Emptied references still count here, so a camera whose subtrees are gone shows
  // nothing rather than the whole scene.
  if (!shown_.empty()) return within(*this);
  // Whether any camera claims it does not depend on their order: no need to sort them.
  return std::ranges::none_of(Registered(),
                              [&](const Ref<Camera>& other) { return other && within(*other); });
}

std::vector<const Node*> Camera::Roots() const {
  std::vector<const Node*> roots;
  for (const Ref<Node>& root : shown_) {
    if (root) roots.push_back(root.get());
  }
  if (shown_.empty()) roots.push_back(&Game::Current().world.SceneRoot());
  return roots;
}

// True for the claimed root itself, not for nodes below it, so a walk down from Roots() has to
// stop there.
bool Camera::LeavesOut(const Node& node) const {
  if (!shown_.empty()) return false;
  return std::ranges::any_of(Ordered(), [&](const Camera* other) {
    return std::ranges::any_of(other->shown_,
                               [&](const Ref<Node>& root) { return root.get() == &node; });
  });
}

float Camera::Aspect() const {
  const Vec2 whole = target ? Vec2(target->width, target->height) : kScreenSize;
  const Vec2 shown = viewport.Size() * whole;
  // Half the width of a 1600 by 900 target gives 800 / 900 = 0.89. A viewport of no height gives 1
  // rather than a division by zero.
  return shown.y > 0 ? shown.x / shown.y : 1;
}

glm::mat4 Camera::CameraToWorld() const {
  glm::mat4 pose = node().WorldMatrix();
  for (int axis = 0; axis < 3; ++axis) {
    // Takes the node's scale out of the pose, so that scaling a camera's node does not scale its
    // view. An axis of no length is left as it is.
    const float length = glm::length(glm::vec3(pose[axis]));
    if (length > 1e-6f) pose[axis] /= length;
  }
  return pose;
}

glm::mat4 Camera::WorldToCamera() const { return glm::affineInverse(CameraToWorld()); }

glm::mat4 Camera::NormalProjection() const {
  if (projection == Projection::Perspective) {
    // Left-handed, with depth from -1 at the near plane to 1 at the far one; SightLine relies on
    // those two values.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
  }
  // `size` is half the height: 5 at an aspect of 2 shows 20 by 10 units.
  const float height = size, width = size * Aspect();
  return glm::orthoLH_NO(-width, width, -height, height, nearPlane, farPlane);
}

glm::mat4 Camera::ProjectionMatrix() const {
  return projectionOverride_.value_or(NormalProjection());
}

bool Camera::IsUsable() const {
  const bool usable = nearPlane < farPlane && viewport.Size().x > 0 && viewport.Size().y > 0 &&
                      (projection == Projection::Orthographic
                           ? size > 0
                           : nearPlane > 0 && fieldOfView > 0 && fieldOfView < 180);
  // The exchange makes a camera complain once, however often it is asked.
  if (!usable && !std::exchange(warned_, true)) {
    LogDebug("the camera on \"{}\" sees nothing: near {}, far {}, size {}, field of view {}",
             node().name, nearPlane, farPlane, size, fieldOfView);
  }
  return usable;
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return ToScreen()(point); }

// Holds the matrix and the pixel area together, so that a caller with many points works them out
// once.
Camera::ScreenMapping Camera::ToScreen() const {
  return {NormalProjection() * WorldToCamera(),
          {viewport.min * kScreenSize, viewport.max * kScreenSize}};
}

Vec2 Camera::ScreenMapping::operator()(Vec3 point) const {
  const glm::vec4 clip = worldToClip * glm::vec4(point, 1);
  const Vec2 ndc = Vec2(clip) / (std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f);
  return area.min + (ndc * 0.5f + 0.5f) * area.Size();
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
  const auto [near, far] = SightLine(*this, pixel);
  // Depth counts from the camera along its forward axis, not along the sight line: with planes at
  // 1 and 101, a depth of 51 lies halfway between the ends.
  return glm::mix(near, far, (depth - nearPlane) / (farPlane - nearPlane));
}

Vec3 Camera::ScreenToPlane(Vec2 pixel, float z) const {
  const auto [near, far] = SightLine(*this, pixel);
  // A line of sight that runs level with the plane never meets it, so the near end's x and y
  // serve. Otherwise the share below may leave 0 to 1, which reaches planes outside the near and
  // far ones.
  if (std::abs(far.z - near.z) < 1e-6f) return Vec3(near.x, near.y, z);
  return glm::mix(near, far, (z - near.z) / (far.z - near.z));
}

// Measures where the world's origin and its unit steps land, then shifts so that the middle of the
// flat screen falls on the world's origin. This is exact for an orthographic camera, or when the
// plane z = 0 squarely faces a perspective one.
Affine Camera::FlatView() const {
  const Vec2 origin = WorldToScreen({0, 0, 0});
  const Vec2 x = (WorldToScreen({1, 0, 0}) - origin) / kPixelsPerWorldUnit;
  const Vec2 y = (WorldToScreen({0, 1, 0}) - origin) / kPixelsPerWorldUnit;
  const Vec2 centre = kScreenSize / 2.f;
  return {x, y, origin - x * centre.x - y * centre.y};
}

bool Camera::Sees(const Node& shown, const Box3& box) const {
  if (box.Empty()) return false;
  const glm::mat4 toClip = cullMatrix_ * shown.WorldMatrix();
  // In clip space the corners are the centre plus or minus three half sides, so how far the
  // nearest corner lies inside each side of the volume follows from four products, not eight.
  // Only a box that is well inside or well outside is judged so; one near a side, where
  // rounding could tell the two ways apart, gets the corners' own test below.
  const Vec3 half = (box.max - box.min) / 2.f;
  const glm::vec4 centre = toClip * glm::vec4(box.Centre(), 1);
  const glm::vec4 sides[3] = {toClip[0] * half.x, toClip[1] * half.y, toClip[2] * half.z};
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      // `scale` sums the sizes of the numbers involved, so the margin grows with their rounding
      // error.
      float reach = 0, scale = std::abs(centre[axis]) + std::abs(centre.w);
      for (const glm::vec4& along : sides) {
        reach += std::abs(side * along[axis] - along.w);
        scale += std::abs(along[axis]) + std::abs(along.w);
      }
      // With w at 1 and the centre at 3, this is 2 on the high side; a reach of 0.5 still leaves
      // 1.5, so the box is out.
      const float beyond = side * centre[axis] - centre.w;  // > 0: the centre is outside
      const float margin = 1e-4f * scale;
      if (beyond - reach > margin) return false;     // every corner is outside
      if (beyond + reach > -margin) inside = false;  // some corner may be outside
    }
  }
  if (inside) return true;
  glm::vec4 corners[8];
  for (int i = 0; i < 8; ++i) corners[i] = toClip * glm::vec4(box.Corner(i), 1);
  // Out of sight only if every corner lies beyond one and the same side of the volume.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      if (std::ranges::all_of(corners, [&](const glm::vec4& c) { return c[axis] * side > c.w; })) {
        return false;
      }
    }
  }
  return true;
}

float Camera::ShareOfHeight(const Node& shown, const Box3& box) const {
  if (box.Empty()) return 0;
  const glm::mat4 toClip = cullMatrix_ * shown.WorldMatrix();
  Vec2 low(1e9f), high(-1e9f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 corner = toClip * glm::vec4(box.Corner(i), 1);
    // A corner level with or behind the camera has no usable projection, so the box counts as
    // filling the view.
    if (corner.w <= 1e-6f) return 1;
    const Vec2 at = Vec2(corner) / corner.w;
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // From two units across the clip volume to a share, the width counted in heights.
  const Vec2 span = (high - low) / 2.f;
  // A box from -0.5 to 0.5 both ways has spans of 0.5; at an aspect of 2 its width counts as 1,
  // the full height.
  return std::min(1.f, std::max(span.x * Aspect(), span.y));
}

void Camera::Cull() {
  // The hook runs before the matrix is taken, so a camera that it moves is culled from its new
  // pose.
  if (beforeCull) Guarded(node().name, [&] { beforeCull(*this); });
  cullMatrix_ = ProjectionMatrix() * WorldToCamera();
}

// Returns a copy, so CullAll can go on looping while a hook makes Ordered() rebuild the shared
// list.
std::vector<Camera*> Camera::InOrder() { return Ordered(); }

// The first in drawing order with the tag, or else the first of all; null when none is registered.
Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = Ordered();
  for (Camera* camera : cameras) {
    if (camera->node().tag == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::CullAll() {
  const std::pair<std::uint64_t, std::int64_t> now{Game::Current().Serial(), FrameCount()};
  for (Camera* camera : InOrder()) {
    // Stamped before culling, so a hook that calls CullAll does not cull the same camera again
    // this frame. The game's serial tells equal frame numbers of two games apart.
    if (std::exchange(camera->culledIn_, now) != now) camera->Cull();
  }
}

void Camera::OnEnable() { Registered().emplace_back(*this); }

void Camera::OnDisable() {
  std::erase_if(Registered(), [this](const Ref<Camera>& camera) { return camera.get() == this; });
}

// The node itself counts as well as those above it.
bool IsOnScreenLayer(const Node& node) {
  const Node& persistent = Game::Current().world.Persistent();
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above == &persistent || above->Get<ScreenCanvas>()) return true;
  }
  return false;
}

Rect ScreenBoundsOf(const Collider& collider) {
  const Node& node = collider.node();
  const std::vector<Camera*>& cameras = Ordered();
  if (!cameras.empty() && !IsOnScreenLayer(node)) {
    // From the last drawn to the first, so the camera on top decides. With none that shows the
    // node, the collider's own screen bounds are used.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
      if (!(*camera)->Shows(node)) continue;
      const Rect world = collider.WorldRect();
      const Vec2 first = (*camera)->WorldToScreen(Vec3(world.min));
      // Starts from a real corner, as an empty rectangle at 0 would stretch the result to the
      // screen's origin. All four corners are needed because a turned camera can make any of them
      // the outermost.
      Rect bounds{first, first};
      for (const Vec2 corner :
           {Vec2{world.max.x, world.min.y}, world.max, Vec2{world.min.x, world.max.y}}) {
        const Vec2 pixel = (*camera)->WorldToScreen(Vec3(corner));
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
      }
      return bounds;
    }
  }
  return collider.ScreenBounds();
}

Vec2 ScreenPixelOf(const Node& node) {
  const std::vector<Camera*>& cameras = Ordered();
  if (!cameras.empty() && !IsOnScreenLayer(node)) {
    // The same choice of camera as in ScreenBoundsOf, so a node's pixel and its bounds agree.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
      if ((*camera)->Shows(node)) return (*camera)->WorldToScreen(node.Position());
    }
  }
  return engine::WorldToScreen(node.Position());
}

}  // namespace engine
