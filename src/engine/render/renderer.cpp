#include "engine/render/renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_values.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.85f;
constexpr float kFaintestAlpha = 0.5f / 255;
// A mesh spanning less of the screen's height than this is drawn with its plainer copy.
constexpr float kPlainBelow = 0.15f;
constexpr std::chrono::microseconds kDecodingPoll(500);
// What a quiet frame spends on taking up pictures ahead of need, and the size of those it leaves
// to the frame that shows them: a full-screen picture takes several milliseconds on its own.
constexpr std::chrono::microseconds kAheadBudget(1000);
constexpr int kLargestAhead = 1 << 20;
constexpr platform::Viewport kEverywhere{0, 0, 1 << 14, 1 << 14};
// What shows beside the letterbox, as in a scene without cameras.
constexpr platform::Pixel kBars{28, 41, 69, 255};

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

  bool MaySee(const glm::mat4& model, const Box3& box, bool bends) const {
    if (box.Empty()) return false;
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
    // Well beyond, so that the driver's rounding of the same sums cannot bring a corner back.
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.f, 1.f}) {
        const bool beyond = std::all_of(clip, clip + count, [&](const glm::vec4& c) {
          return side * c[axis] - c.w > 1e-3f * (std::abs(c[axis]) + std::abs(c.w));
        });
        if (beyond) return false;
      }
    }
    return true;
  }
};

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
    for (Camera* camera : cameras) DrawThrough(*camera, viewport);
    DrawScreenLayer(viewport);
  }
  if (reading) {
    screenReader_.Deliver(gpu_.ReadBack(viewport));
    DrawPlatformOverlays(viewport);
  }
  pass_ = Pass::Everything;
  // A frame that changed no scene and took up none of its own pictures takes up a few that the
  // scene holds hidden, such as a panel's, so that the frame that first shows them does not.
  if (loadsSeen_ == loadsBefore && pictures_.takenUp() == takenUpBefore) {
    pictures_.TakeUpAhead(kAheadBudget, kLargestAhead);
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
  Batch();
  gpu_.Draw(viewport, batcher_.vertices(), batcher_.batches());
}

void Renderer::Batch() {
  // By now every picture of the frame is being decoded, side by side, and these can queue behind.
  if (std::exchange(loadsSeen_, game_.director.loads()) != game_.director.loads()) {
    pictures_.Refresh(game_.assets);
  }
  GiveStampsTheirSprites();
  batcher_.Build(stamps_);
}

void Renderer::DrawThrough(Camera& camera, const platform::Viewport& window) {
  if (!camera.IsUsable()) return;
  platform::RenderTarget* target = camera.target ? &TargetOf(camera) : nullptr;
  const platform::Viewport whole =
      target ? platform::Viewport{0, 0, target->width, target->height} : window;
  const platform::Viewport area = Part(whole, camera.viewport);
  if (area.width <= 0 || area.height <= 0) return;
  gpu_.DrawInto(target);
  const platform::Pixel background{
      static_cast<std::uint8_t>(Clamp01(camera.clearColor.r) * 255 + 0.5f),
      static_cast<std::uint8_t>(Clamp01(camera.clearColor.g) * 255 + 0.5f),
      static_cast<std::uint8_t>(Clamp01(camera.clearColor.b) * 255 + 0.5f), 255};
  gpu_.Clear(area, camera.clearsColor ? &background : nullptr);
  if (camera.beforeDraw) Guarded(camera.node().name, [&] { camera.beforeDraw(camera); });
  DrawMeshes(camera, area);
  if (camera.projection == Projection::Orthographic) DrawFlat(camera, whole, area);
  if (target) {
    camera.target->pixels = gpu_.ReadBack(whole);
    ++camera.target->framesDrawn;
    gpu_.DrawInto(nullptr);
  }
}

void Renderer::DrawMeshes(Camera& camera, const platform::Viewport& area) {
  std::vector<const MeshRenderer*> shown;
  ForEachShown(camera, [&](const Node& top) { GatherMeshes(camera, top, shown); });
  if (shown.empty()) return;
  const glm::mat4 cameraToWorld =
      HasShaderMatrix("_Camera2World") ? ShaderMatrix("_Camera2World") : camera.CameraToWorld();
  const glm::mat4 worldToCamera =
      HasShaderMatrix("_World2Camera") ? ShaderMatrix("_World2Camera") : camera.WorldToCamera();
  const BentSight sight{
      camera.ProjectionMatrix() * camera.WorldToCamera(), cameraToWorld * worldToCamera,
      ShaderFloat("_HORIZON"), ShaderFloat("_SPREAD"),
      glm::mat3(cameraToWorld) * glm::vec3(ShaderFloat("_BEND_X"), ShaderFloat("_BEND_Y"), 0)};
  solids_.clear();
  for (const MeshRenderer* renderer : shown) {
    const glm::mat4& model = renderer->node().WorldMatrix();
    const Material& material = renderer->ShownMaterial();
    const std::shared_ptr<const Mesh>& mesh = renderer->mesh();
    const bool small =
        mesh->plainer && camera.ShareOfHeight(renderer->node(), renderer->LocalBox()) < kPlainBelow;
    const MeshSlot& slot = SlotOf(small ? mesh->plainer : mesh);
    // The camera's cull is widened for what the bend may bring into view; what it then leaves
    // outside the view, bent as the shader bends it, would only cost the driver its triangles.
    if (!sight.MaySee(model, slot.bounds, material.bends)) continue;
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
    platform::SolidDraw draw{slot.buffer.get(),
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
  gpu_.DrawSolids(area, pass, solids_);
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
  Batch();
  gpu_.DrawFlat(whole, area, batcher_.vertices(), batcher_.batches());
}

void Renderer::DrawScreenLayer(const platform::Viewport& viewport) {
  stamps_.clear();
  World& world = game_.world;
  for (int i = 0; i < world.SceneRoot().ChildCount(); ++i) {
    const Node& top = world.SceneRoot().ChildAt(i);
    if (IsOnScreenLayer(top)) Visit(top, {}, 1);
  }
  Visit(world.Persistent(), {}, 1);
  Batch();
  gpu_.DrawInto(nullptr);
  gpu_.DrawFlat(viewport, viewport, batcher_.vertices(), batcher_.batches());
}

void Renderer::DrawPlatformOverlays(const platform::Viewport& viewport) {
  pass_ = Pass::OverlaysOnly;
  stamps_.clear();
  Visit(game_.world.Persistent(), {}, 1);
  Batch();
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
      stamps_[entry.first].sprite = &pictures_.Get(entry.second.info());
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
