// Plays the 3D test scene in a real window, times every frame from the game's logic to the end of
// its drawing, and saves the last one as a picture. Prints one JSON object.
// Usage: showcase_window ASSET_FOLDER PICTURE.png FRAMES
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "engine/game.h"
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "showcase/scenes.h"

namespace {

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(share * (samples.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: showcase_window ASSET_FOLDER PICTURE.png FRAMES\n");
    return 2;
  }
  const int frames = std::max(1, std::stoi(argv[3]));
  platform::Window window("Showcase", engine::kScreenSize.x, engine::kScreenSize.y,
                          platform::Window::Mode::Windowed);
  engine::Game game({.assetFolder = argv[1], .scenes = app::Catalogue()});
  engine::Renderer renderer(game);
  engine::LoadScene(showcase::kSceneName);
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    window.PollEvents();
    const auto start = std::chrono::steady_clock::now();
    game.Frame();
    renderer.Draw(window.Letterbox());
    renderer.gpu().Finish();
    // The first frames build the scene and make the driver ready: they are not play.
    if (i >= 10) {
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    if (i + 1 == frames) {
      const platform::Viewport view = window.Letterbox();
      if (!platform::SavePng(renderer.gpu().ReadBack(view), argv[2])) return 1;
      std::printf("{\"width\": %d, \"height\": %d", view.width, view.height);
    }
    window.Present();
  }
  if (times.empty()) times.push_back(0);
  std::printf(", \"frame_p50_ms\": %.2f, \"frame_p99_ms\": %.2f}\n", Percentile(times, 0.5),
              Percentile(times, 0.99));
  return 0;
}
