/*
 * Renders a game into an offscreen window and reads the pixels back, as a bitmap or into a PNG
 * file.
 */
#include "support/photographer.h"

#include "engine/core/screen.h"

Photographer::Photographer(engine::Game& game)
    : window_("Camera", engine::kScreenSize.x, engine::kScreenSize.y,
              platform::Window::Mode::Offscreen),
      renderer_(game) {}

void Photographer::Draw() {
  renderer_.Draw(window_.Letterbox());
  renderer_.gpu().Finish();
}

void Photographer::DrawOnly(const engine::Picture& picture) {
  renderer_.DrawOnly(picture, window_.Letterbox());
  renderer_.gpu().Finish();
}

platform::Bitmap Photographer::Photograph() {
  Draw();
  // Reads the same letterbox that Draw has just filled, so the picture shows the game as it stands
  // now.
  return renderer_.gpu().ReadBack(window_.Letterbox());
}

void Photographer::Save(const std::filesystem::path& png) {
  if (!platform::SavePng(Photograph(), png))
    throw std::runtime_error("cannot write " + png.string());
}
