#pragma once

#include <filesystem>

#include "engine/render/renderer.h"
#include "platform/window.h"

// Draws a game at 720 x 1280 with no display. It must not outlive the game.
class Camera {
 public:
  explicit Camera(engine::Game& game);

  // Returns when the drawing is finished.
  void Draw();
  platform::Bitmap Photograph();
  void Save(const std::filesystem::path& png);
  const engine::Renderer& renderer() const { return renderer_; }

 private:
  platform::Window window_;
  engine::Renderer renderer_;
};
