#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/bitmap.h"

namespace engine {

class Collider;

class Node;

// Marks a canvas: under cameras it is still laid out on the screen, and draws over what they show.
class ScreenCanvas final : public Component {};

// Distance fog, towards its colour.
struct Fog {
  bool on = false;
  Color color = Color::Hex(0xfff8e8);
  float start = 10;  // world units from the camera
  float end = 60;
};

// Where a camera draws instead of the screen: a picture of its own size, with a depth buffer.
// After each frame that drew it, `pixels` holds what it shows (rows from the top). With no window
// nothing draws, and it stays empty.
struct CameraPicture {
  int width = 720;
  int height = 1280;
  platform::Bitmap pixels;
  int framesDrawn = 0;
};

enum class Projection { Orthographic, Perspective };

// Looks along its node's +z, with +y up. A scene without one shows the fixed view of size 5; with
// any, the world is drawn only through them, in order, and canvases draw over all of them.
class Camera final : public Component {
 public:
  Projection projection = Projection::Orthographic;
  float size = 5;          // orthographic: half the height it sees, in world units
  float fieldOfView = 60;  // perspective: from bottom to top, in degrees
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Color clearColor = Color::Hex(0x1c2945);
  // Off, it draws over what earlier cameras drew, with a fresh depth buffer.
  bool clearsColor = true;
  // Lower draws first; equal ones in the order they were switched on.
  int order = 0;
  // The part of the screen it draws on, 0 to 1 across and up.
  Rect viewport{{0, 0}, {1, 1}};
  Fog fog;
  // The way the light shines, in world units, and how bright the shade is.
  Vec3 lightDirection{-0.35f, -1, 0.55f};
  float ambient = 0.5f;
  std::shared_ptr<CameraPicture> target;

  // Game code's chances to set shader values and the projection: once a frame before the cameras
  // cull (also with no window), and before this one draws.
  std::function<void(Camera&)> beforeCull;
  std::function<void(Camera&)> beforeDraw;

  // Draws only these subtrees of the world, which other cameras then leave out: a background.
  void ShowOnly(Node& subtree);
  bool Shows(const Node& node) const;
  // Where its drawing starts, and which nodes there belong to another camera.
  std::vector<const Node*> Roots() const;
  bool LeavesOut(const Node& node) const;

  // Width over height of what it draws on.
  float Aspect() const;
  glm::mat4 WorldToCamera() const;
  glm::mat4 CameraToWorld() const;
  // The one made from the fields above, unless game code set another.
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 NormalProjection() const;
  void SetProjection(const glm::mat4& projectionMatrix) { projectionOverride_ = projectionMatrix; }
  void ResetProjection() { projectionOverride_.reset(); }
  // The view and projection with which it culled this frame.
  const glm::mat4& CullMatrix() const { return cullMatrix_; }
  // False, with one debug line, for planes that leave nothing to see.
  bool IsUsable() const;

  // Screen pixels are those of the whole logical screen, whatever its viewport.
  Vec2 WorldToScreen(Vec3 point) const;
  // The same mapping as it stands now, taken once for many points in a frame.
  struct ScreenMapping {
    glm::mat4 worldToClip;
    Rect area;
    Vec2 operator()(Vec3 point) const;
  };
  ScreenMapping ToScreen() const;
  // The point at `depth` world units in front of the camera.
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
  // Where the line of sight through the pixel meets the world's plane at `z`.
  Vec3 ScreenToPlane(Vec2 pixel, float z = 0) const;
  // From the fixed view's pixels to this camera's, on the world's plane z = 0. Orthographic only.
  Affine FlatView() const;
  // True if any part of the box, given in `node`'s own units, is within its cull volume.
  bool Sees(const Node& node, const Box3& box) const;
  // The share of the height it draws on that the box spans at most, across or up, as culled this
  // frame; 1 where the box reaches behind the camera.
  float ShareOfHeight(const Node& node, const Box3& box) const;

  // Enabled cameras on active nodes, in drawing order.
  static std::vector<Camera*> InOrder();
  // The one tagged "MainCamera", or else the first in drawing order.
  static Camera* Main();
  // Once a frame, before visibility is judged or anything drawn: each camera's `beforeCull`.
  static void CullAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Cull();

  std::optional<glm::mat4> projectionOverride_;
  glm::mat4 cullMatrix_{1};
  // The game and frame of the last cull: a camera made after this frame's cull, as by a scene
  // change, is culled when it is first drawn rather than a frame late.
  std::pair<std::uint64_t, std::int64_t> culledIn_{0, -1};
  std::vector<Ref<Node>> shown_;
  mutable bool warned_ = false;
};

// The screen pixel at which a node shows: through the camera that draws it, or on its canvas.
Vec2 ScreenPixelOf(const Node& node);
// Where a collider shows, in screen pixels: through the camera that draws its node, as
// ScreenPixelOf. Without cameras it is the collider's own ScreenBounds.
Rect ScreenBoundsOf(const Collider& collider);
// Whether the node is on a canvas or persists, and so is laid out on the screen under cameras too.
bool IsOnScreenLayer(const Node& node);

}  // namespace engine
