/*
 * Opens the window and the sound, builds the game and drives it until it quits. Each turn of the
 * loop hands the window's events to the game, runs the frames that have fallen due, and then draws
 * at most once. Game time thus advances in fixed steps, whatever the speed of drawing.
 */
#include "app/desktop.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/catalogue.h"
#include "app/data_folder.h"
#include "engine/game.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace app {
namespace {

using platform::Window;
using platform::WindowEvent;
using Steady = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrame(std::nano::den / kFramesPerSecond);
// A slower machine plays in slow motion instead of leaping ahead.
constexpr int kMostFramesPerDraw = 5;

// Pass makes a Key from the window's code by a plain cast, so both must number the keys alike.
static_assert(Key{WindowEvent::kLeft} == Key::Left && Key{WindowEvent::kDown} == Key::Down);

std::unique_ptr<platform::Speaker> OpenSpeaker() {
  try {
    return platform::Speaker::Open();
  } catch (const std::runtime_error& error) {
    LogWarning("playing without sound: {}", error.what());
    return nullptr;
  }
}

void Pass(const WindowEvent& event, Game& game) {
  const Vec2 pixel = Vec2(event.x, event.y) * kScreenSize;
  // A tool dragged out of the window stays at its edge.
  const Vec2 inside = glm::clamp(pixel, Vec2(0), kScreenSize);
  switch (event.kind) {
    case WindowEvent::Kind::Press:
      // Clamping changes a pixel that is off the screen, so a press at x = 1.1 is dropped, while a
      // release there still reaches the game, at the edge.
      if (pixel == inside) game.input.Press(pixel);
      return;
    case WindowEvent::Kind::Move:
      return game.input.Move(inside);
    case WindowEvent::Kind::Release:
      return game.input.Release(inside);
    case WindowEvent::Kind::Key:
      return game.input.KeyDown(Key{event.key});
    case WindowEvent::Kind::KeyUp:
      return game.input.KeyUp(Key{event.key});
    case WindowEvent::Kind::FocusGained:
    case WindowEvent::Kind::FocusLost:
      return game.SetFocus(event.kind == WindowEvent::Kind::FocusGained);
    case WindowEvent::Kind::Close:
      return game.RequestQuit();
  }
}

void Run(Game& game, Window& window) {
  Renderer renderer(game);
  // Position 0 is the splash scene, which Catalogue puts first.
  LoadScene(0);
  bool drawn = false;
  for (auto due = Steady::now(); !game.HasQuit(); std::this_thread::sleep_until(due)) {
    for (const WindowEvent& event : window.PollEvents()) Pass(event, game);
    const auto now = Steady::now();
    // After a long stall, due moves up to four frames before now. Five frames then run, the last
    // of them at now, and the rest of the lost time is dropped.
    for (due = std::max(due, now - (kMostFramesPerDraw - 1) * kFrame); due <= now; due += kFrame) {
      game.Frame();
    }
    // The game's frames have run by now, so it goes on while minimised, and the loop still sleeps
    // until the next one is due.
    if (window.IsMinimised()) continue;
    renderer.Draw(window.Letterbox());
    window.Present();
    if (!std::exchange(drawn, true)) LogDebug("first frame shown");
  }
}

}  // namespace

void PlayOnDesktop(const Options& options) {
  Window window("Patchwell Hospital", kScreenSize.x, kScreenSize.y,
                options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
  window.SetIcon(AssetFolder() / "pictures/shell/icon.png");
  // Declared before the game so as to outlive it, since the game is given a bare pointer, null
  // when there is no sound.
  const auto speaker = OpenSpeaker();
  try {
    Game game({.assetFolder = AssetFolder(),
               .dataFolder = options.dataFolder,
               .scenes = Catalogue(),
               .debugKeys = options.debugKeys,
               .seed = std::random_device()(),
               .speaker = speaker.get(),
               .openUrl = platform::OpenInBrowser,
               .keepScreenAwake = platform::KeepScreenAwake});
    Run(game, window);
  } catch (const platform::DatabaseError& error) {
    throw UnusableDataFolder(options.dataFolder, error.what());
  }
}

}  // namespace app
