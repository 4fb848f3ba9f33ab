#pragma once

#include "engine/render/batcher.h"
#include "engine/render/lettering.h"
#include "engine/render/painter.h"
#include "engine/render/picture_store.h"
#include "engine/ui/regions.h"

namespace engine {

class Game;

// Draws a game into the window that is open, which must outlive it.
class Renderer final : private Painter {
 public:
  explicit Renderer(Game& game);

  void Draw(const platform::Viewport& viewport);
  // Only `picture`, over the whole screen and with nothing of the game: the cheapest frame that
  // shows a whole picture, which a benchmark can set the game's frames against.
  void DrawOnly(const Picture& picture, const platform::Viewport& viewport);
  platform::Gpu& gpu() { return gpu_; }
  const PictureStore& pictures() const { return pictures_; }

 private:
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
  int loadsSeen_ = 0;

  Rect clip_;
  std::vector<Stamp> stamps_;
  std::vector<std::pair<std::size_t, Picture>> stampsAwaitingSprites_;
};

}  // namespace engine
