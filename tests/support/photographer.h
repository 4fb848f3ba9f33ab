#pragma once

#include <filesystem>

#include "engine/render/renderer.h"
#include "platform/window.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Draws a game at 720 x 1280 with no display. It must not outlive the game.
class Photographer {
 public:
  explicit Photographer(engine::Game& game);

  // Returns when the drawing is finished.
  void Draw();
  // The same, with only `picture` over the whole screen.
  void DrawOnly(const engine::Picture& picture);
  platform::Bitmap Photograph();
  void Save(const std::filesystem::path& png);
  const engine::Renderer& renderer() const { return renderer_; }

 private:
#ifdef __SANITIZE_ADDRESS__
  // The GL driver keeps memory to the end, and is unloaded before a suppression could name it.
  __lsan::ScopedDisabler driverLeaks_;
#endif
  platform::Window window_;
  engine::Renderer renderer_;
};
