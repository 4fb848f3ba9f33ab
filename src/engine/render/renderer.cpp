#include "engine/render/renderer.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_cull.h"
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
// The meshes of a pass of fewer corners than this are all culled on this thread: handing them over
// costs about as much as culling a few hundred triangles.
constexpr std::size_t kLeastCornersToShare = 3000;
// Of the screen's height, what the screen layer draws above a camera's rows must cover to be
// flushed before the camera's meshes.
constexpr float kLeastShareFlushedAbove = 1.f / 6;
constexpr std::chrono::microseconds kDecodingPoll(500);
// What a quiet frame spends on taking up pictures ahead of need, and the size of those it leaves
// to the frame that shows them: a full-screen picture takes several milliseconds on its own.
constexpr std::chrono::microseconds kAheadBudget(1000);
constexpr int kLargestAhead = 1 << 20;
constexpr platform::Viewport kEverywhere{0, 0, 1 << 14, 1 << 14};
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

// A node scaled to nothing takes every corner below it to one point, where no triangle covers a
// pixel, whatever the bend then does to that point: a toy that pops up from nothing or shrinks
// away. Passed over with all it carries, its meshes are not judged one by one only to be found to
// cover no pixel.
bool ScaledToNothing(const Node& node) {
  const glm::mat4& world = node.WorldMatrix();
  return glm::vec3(world[0]) == glm::vec3(0) && glm::vec3(world[1]) == glm::vec3(0) &&
         glm::vec3(world[2]) == glm::vec3(0);
}

void GatherMeshes(const Camera& camera, const Node& node, std::vector<const MeshRenderer*>& into) {
  if (!node.IsActive() || ScaledToNothing(node)) return;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(&node.ComponentAt(i));
    if (renderer && renderer->IsEnabled() && renderer->IsDrawable() &&
        camera.Sees(node, renderer->LocalBox())) {
      into.push_back(renderer);
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) GatherMeshes(camera, node.ChildAt(i), into);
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
      // Not flushed first: the layer is batched in less time than the cores take to start on a
      // flushed part.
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
    // Flushed apart only when it is a fair share of the screen: each flushed part costs the cores
    // a start, which a thin strip such as an advertising banner alone does not repay.
    if (kScreenSize.y - cut >= kScreenSize.y * kLeastShareFlushedAbove) gpu_.Flush();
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
  if (camera.beforeDraw) Guarded(camera.node().name, [&] { camera.beforeDraw(camera); });
  if (shown.height > 0) {
    if (target) {
      covers_.clear();
    } else {
      FindCovers(window, area);
    }
    StartMeshes(camera, area, shown);
  }
  if (afterClear) afterClear(shown);
  if (shown.height > 0) {
    const bool sentMeshes = SendMeshes(camera, area, shown);
    if (camera.projection == Projection::Orthographic) {
      // Filled while its sprites are gathered; with no meshes, the flush would only cost the cores
      // one more start.
      if (sentMeshes) gpu_.Flush();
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

void Renderer::FindCovers(const platform::Viewport& window, const platform::Viewport& area) {
  covers_.clear();
  const Vec2 origin = Vec2(window.x - area.x, window.y - area.y);
  const Vec2 scale = Vec2(window.width, window.height) / kScreenSize;
  for (const Rect& bar : screenBatcher_.bars()) {
    // A pixel is filled where its middle lies within, and one less each way for the rounding.
    const Rect cover{origin + bar.min * scale + 1.f, origin + bar.max * scale - 1.f};
    if (!cover.Empty()) covers_.push_back(cover);
  }
  // The largest first, as only the first few are tried.
  std::ranges::sort(covers_, std::greater{}, [](const Rect& r) { return r.Size().x * r.Size().y; });
}

bool Renderer::IsUnderTheLayer(const BentSight& sight, const MeshInPass& mesh) {
  if (sight.covers.empty()) return false;
  const std::optional<Rect> pixels =
      sight.PixelsOf(mesh.model, mesh.slot->bounds, mesh.material.bends);
  return pixels && std::ranges::any_of(sight.covers, [&](const Rect& cover) {
           return cover.min.x <= pixels->min.x && cover.min.y <= pixels->min.y &&
                  pixels->max.x <= cover.max.x && pixels->max.y <= cover.max.y;
         });
}

void Renderer::StartMeshes(Camera& camera, const platform::Viewport& area,
                           const platform::Viewport& unhidden) {
  inPass_.clear();
  split_ = 0;
  std::vector<const MeshRenderer*> shown;
  ForEachShown(camera, [&](const Node& top) { GatherMeshes(camera, top, shown); });
  if (shown.empty()) return;
  sight_ = BentSight::Of(camera, area, unhidden);
  sight_.covers = covers_;
  for (const MeshRenderer* renderer : shown) {
    const std::shared_ptr<const Mesh>& mesh = renderer->mesh();
    const bool small =
        mesh->plainer && camera.ShareOfHeight(renderer->node(), renderer->LocalBox()) < kPlainBelow;
    const glm::mat4& model = renderer->node().WorldMatrix();
    const std::shared_ptr<const Mesh>& drawn =
        ViewedFrom(small ? mesh->plainer : mesh, model, renderer->ShownMaterial().bends);
    const MeshInPass inPass{model, drawn.get(), &SlotOf(drawn), renderer->ShownMaterial()};
    if (!IsUnderTheLayer(sight_, inPass)) inPass_.push_back(inPass);
  }
  // Of a pass with many triangles, the side thread culls the meshes of the first third or so
  // while this one sends what the screen layer draws above the camera's rows, then the rest while
  // this one sends the first.
  std::size_t total = 0;
  for (const MeshInPass& mesh : inPass_) total += mesh.drawn->indices.size();
  split_ = inPass_.size();
  if (total < kLeastCornersToShare) return;
  std::size_t first = 0;
  for (split_ = 0; split_ < inPass_.size() && 3 * first < total; ++split_) {
    first += inPass_[split_].drawn->indices.size();
  }
  solids_.clear();
  facingIndices_.clear();
  side_.Run([this] {
    for (std::size_t i = 0; i < split_; ++i) {
      sideCuller_.Add(sight_, inPass_[i], solids_, facingIndices_);
    }
  });
}

const std::shared_ptr<const Mesh>& Renderer::ViewedFrom(const std::shared_ptr<const Mesh>& mesh,
                                                        const glm::mat4& model, bool bends) const {
  // Only a perspective camera's eye is a point; the bend would move what hides from what is hidden.
  if (!mesh->viewedFrom || !sight_.culls || sight_.Bends(model, mesh->Bounds(), bends)) return mesh;
  const glm::vec3 eye(glm::inverse(model) * sight_.eye);
  return mesh->viewedFrom->eyes.Contains(eye) ? mesh->viewedFrom->mesh : mesh;
}

bool Renderer::SendMeshes(Camera& camera, const platform::Viewport& area,
                          const platform::Viewport& unhidden) {
  if (inPass_.empty()) return false;
  const bool shared = split_ < inPass_.size();
  if (shared) {
    side_.Wait();
    sideSolids_.clear();
    sideIndices_.clear();
    side_.Run([this] {
      for (std::size_t i = split_; i < inPass_.size(); ++i) {
        sideCuller_.Add(sight_, inPass_[i], sideSolids_, sideIndices_);
      }
    });
  } else {
    solids_.clear();
    facingIndices_.clear();
    for (const MeshInPass& mesh : inPass_) culler_.Add(sight_, mesh, solids_, facingIndices_);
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
  if (!shared) {
    gpu_.DrawSolids(area, unhidden, pass, {solids_, facingIndices_});
    return !solids_.empty();
  }
  gpu_.DrawSolids(area, unhidden, pass, {solids_, facingIndices_}, [this] {
    side_.Wait();
    return platform::SolidBatch{sideSolids_, sideIndices_};
  });
  return true;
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

MeshSlot& Renderer::SlotOf(const std::shared_ptr<const Mesh>& mesh) {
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
