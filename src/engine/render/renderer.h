#pragma once

#include <functional>
#include <map>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/lettering.h"
#include "engine/render/mesh_cull.h"
#include "engine/render/painter.h"
#include "engine/render/picture_pixels.h"
#include "engine/render/picture_store.h"
#include "engine/render/side_thread.h"
#include "engine/ui/regions.h"

namespace engine {

class Camera;
class Game;
class Mesh;

// Draws a game into the window that is open, which must outlive it.
class Renderer final : private Painter {
 public:
  explicit Renderer(Game& game);

  void Draw(const platform::Viewport& viewport);
  // Only `picture`, over the whole screen and with nothing of the game: the cheapest frame that
  // shows a whole picture, which a benchmark can set the game's frames against.
  void DrawOnly(const Picture& picture, const platform::Viewport& viewport);
  platform::Gpu& gpu() { return gpu_; }
  // Whether the game waits for a picture of the screen, which only a drawn frame gives.
  bool ScreenWanted() const { return screenReader_.Wanted(); }
  const PictureStore& pictures() const { return pictures_; }

 private:
  // Everything in tree order, as in a scene without cameras.
  void DrawFixedView(const platform::Viewport& viewport);
  // `afterClear`, if any, draws once the camera has cleared its area, and is told which part of
  // the window the camera then draws on.
  void DrawThrough(Camera& camera, const platform::Viewport& window,
                   const std::function<void(const platform::Viewport&)>& afterClear);
  // The only camera, with the screen layer over it: what the layer draws above the rows that the
  // camera draws on is sent before the camera's meshes.
  void DrawWithLayerAbove(Camera& camera, const platform::Viewport& window);
  // The part of the camera's area that the screen layer leaves in sight.
  platform::Viewport Unhidden(const Camera& camera, const platform::Viewport& area,
                              const platform::Viewport& window) const;
  // Gathers the camera's meshes and starts leaving out what would not show of them; only
  // `unhidden` of `area` is drawn on. SendMeshes then sends them, and says whether it sent any.
  void StartMeshes(Camera& camera, const platform::Viewport& area,
                   const platform::Viewport& unhidden);
  bool SendMeshes(Camera& camera, const platform::Viewport& area,
                  const platform::Viewport& unhidden);
  // The screen layer's opaque areas over the camera's `area` of the window, in its pixels: what
  // lies wholly under one of them is not drawn, as it would not show.
  void FindCovers(const platform::Viewport& window, const platform::Viewport& area);
  static bool IsUnderTheLayer(const BentSight& sight, const MeshInPass& mesh);
  // The flat pictures of what the camera shows, when it looks straight at the world's plane.
  void DrawFlat(Camera& camera, const platform::Viewport& whole, const platform::Viewport& area);
  // Canvases and persistent nodes, gathered before the cameras draw, so that they can leave out
  // what the layer's opaque bars hide, and drawn over them.
  void GatherScreenLayer();
  // What the platform draws over the game, once the game's own screen has been read.
  void DrawPlatformOverlays(const platform::Viewport& viewport);
  bool IsSkippedInThisPass(const Node& node) const;
  // Turns the stamps gathered into batches.
  void Batch(Batcher& batcher);
  // Gives the stamps gathered the sprites of their pictures.
  void GiveSprites();
  MeshSlot& SlotOf(const std::shared_ptr<const Mesh>& mesh);
  // The mesh, or its copy for where this pass's eye lies (Mesh::viewedFrom).
  const std::shared_ptr<const Mesh>& ViewedFrom(const std::shared_ptr<const Mesh>& mesh,
                                                const glm::mat4& model, bool bends) const;
  platform::RenderTarget& TargetOf(const Camera& camera);

  void Visit(const Node& node, const Inherited& above, float brightness);
  void DrawPicture(const Picture& picture, const Affine& toScreen, const Polygon& part,
                   Color tint) override;
  void DrawText(const std::string& text, const TextStyle& style, const Affine& toScreen,
                Color tint) override;
  void GiveStampsTheirSprites();
  // False if none of it shows.
  bool AddStamp(Stamp stamp);

  Game& game_;
  platform::Gpu gpu_;
  PictureStore pictures_;
  Lettering lettering_;
  Batcher batcher_;
  Batcher screenBatcher_;
  int loadsSeen_ = 0;
  int aheadSeen_ = 0;  // holders of pictures ahead that have come
  bool metSpriteStates_ = false;

  // From the fixed view's pixels to those of the camera being drawn.
  std::optional<Affine> view_;
  Rect shownArea_;
  Rect clip_;
  std::vector<Stamp> stamps_;
  std::vector<Stamp> screenStamps_;  // the screen layer's, gathered before the cameras draw
  std::vector<Stamp> layerInOrder_;  // as they are sent: those above the camera's rows first
  std::vector<std::pair<std::size_t, Picture>> stampsAwaitingSprites_;

  std::map<const Mesh*, MeshSlot> meshes_;
  std::map<const CameraPicture*, std::unique_ptr<platform::RenderTarget>> targets_;
  std::vector<platform::SolidDraw> solids_;
  std::vector<std::uint32_t> facingIndices_;
  std::vector<MeshInPass> inPass_;  // the camera's meshes this frame
  std::vector<Rect> covers_;        // and what the screen layer hides of them
  BentSight sight_;                 // how the camera sees them
  std::size_t split_ = 0;           // the first of them in the pass's second part
  MeshCuller culler_;
  // Culls a pass's meshes while this thread sends the screen layer's top and then the first
  // meshes to the driver, which sets up their triangles on it.
  SideThread side_;
  MeshCuller sideCuller_;
  std::vector<platform::SolidDraw> sideSolids_;
  std::vector<std::uint32_t> sideIndices_;
  // Hands the frame just drawn to a read of the screen that waits for it.
  ScreenReader screenReader_;
  enum class Pass { Everything, GameOnly, OverlaysOnly } pass_ = Pass::Everything;
};

}  // namespace engine
