/*
 * Opens a window with an OpenGL ES 3 context through SDL and translates SDL's events into
 * WindowEvents. Hints and context attributes are set first, because SDL reads them when video
 * starts and when the window and context are made. Letterbox finds the largest area of the
 * window's original proportions, and pointer positions are given relative to it, so both follow a
 * resize.
 */
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {
namespace {

constexpr float kShareOfDesktop = 0.88f;

// The message is built before SDL_Quit, which may discard SDL's error text. SDL is shut down here
// because ~Window does not run when the constructor throws.
[[noreturn]] void Fail(const std::string& what) {
  const std::runtime_error error(what + " (" + SDL_GetError() + ")");
  SDL_Quit();
  throw error;
}

// A software rasteriser fills pixels with a thread for every core, while the thread that sends it
// the triangles sets each one up: left to compete with all of them, the game's thread loses its
// core in the middle of a frame. One fewer leaves it a core of its own. A number already set is
// kept.
void LeaveTheGameACore() {
  const unsigned cores = std::thread::hardware_concurrency();
  // An unknown number of cores is reported as 0 and leaves the variable alone. Eight cores give 7.
  if (cores > 2) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

void StartVideo(Window::Mode mode) {
  LeaveTheGameACore();
  if (mode == Window::Mode::Offscreen) {
    // Override priority beats a driver named in the environment, which the plain hint in the other
    // branch gives way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // An interrupt from the terminal then ends the process as usual instead of arriving as a quit
    // event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself SDL falls back on a driver that shows nothing.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
  }
  // The click that brings the window to the front also arrives as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL holds the screen saver off by default. Here it is allowed until KeepScreenAwake says
  // otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
}

char KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return WindowEvent::kLeft;
    case SDLK_RIGHT:
      return WindowEvent::kRight;
    case SDLK_UP:
      return WindowEvent::kUp;
    case SDLK_DOWN:
      return WindowEvent::kDown;
    case SDLK_AC_BACK:
      return SDLK_ESCAPE;
    default:
      // Keys that type a character have its ASCII code, so A gives 97. Others, such as F1, lie far
      // above 127 and give 0, which PollEvents drops.
      return code > 0 && code < 128 ? static_cast<char>(code) : 0;
  }
}

}  // namespace

Window::Window(const std::string& title, int width, int height, Mode mode)
    : aspect_(static_cast<float>(width) / height) {
  StartVideo(mode);
  float scale = 1;
  if (SDL_Rect desktop; mode != Mode::Offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // Shrinks but never enlarges, by one factor for both sides. 1600 by 900 on a usable 1280 by
    // 720 gives 0.704, hence 1126 by 633.
    scale =
        std::min({1.f, kShareOfDesktop * desktop.w / width, kShareOfDesktop * desktop.h / height});
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width * scale),
                 static_cast<int>(height * scale)};
  if (mode == Mode::Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made as large as the display, so that it fills the screen even where no window manager
    // carries out the request for full screen.
    SDL_GetDisplayBounds(0, &place);
  }
  window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // One test serves both failures, as no context is asked for without a window.
  if (!context_) Fail("OpenGL ES 3 is not available");
  SDL_SetWindowMinimumSize(window_, width / 5, height / 5);
  // Present then waits for the display's refresh, which paces the caller.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::vector<WindowEvent> Window::PollEvents() {
  using enum WindowEvent::Kind;
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
      events.push_back(PointerEvent(event.button.state == SDL_PRESSED ? Press : Release,
                                    event.button.x, event.button.y));
    } else if (isButton && event.button.button == SDL_BUTTON_RIGHT) {
      // The right button is reported as a key, without a position.
      events.push_back({.kind = event.button.state == SDL_PRESSED ? Key : KeyUp,
                        .key = WindowEvent::kSecondaryButton});
    } else if (event.type == SDL_MOUSEMOTION) {
      events.push_back(PointerEvent(Move, event.motion.x, event.motion.y));
    } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !event.key.repeat) {
      const char key = KeyOf(event.key.keysym.sym);
      if (key) events.push_back({.kind = event.type == SDL_KEYDOWN ? Key : KeyUp, .key = key});
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({FocusGained});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({FocusLost});
    } else if (event.type == SDL_QUIT) {
      events.push_back({Close});
    }
  }
  return events;
}

// One side fills the drawable and the other is centred between bars. At 16:9, a drawable of 1920
// by 1200 gives 1920 by 1080 with 60 pixels below and above. Sides are at least 1, because
// PointerEvent divides by them.
Viewport Window::Letterbox() const {
  int fullWidth = 0, fullHeight = 0;
  SDL_GL_GetDrawableSize(window_, &fullWidth, &fullHeight);
  const int width = std::max(1, std::min<int>(fullWidth, std::lround(fullHeight * aspect_)));
  const int height = std::max(1, std::min<int>(fullHeight, std::lround(fullWidth / aspect_)));
  return {(fullWidth - width) / 2, (fullHeight - height) / 2, width, height};
}

WindowEvent Window::PointerEvent(WindowEvent::Kind kind, int x, int y) const {
  // Events come in points, of which a HiDPI display has fewer than it has pixels.
  int heightInPoints = 1, heightInPixels = 1;
  SDL_GetWindowSize(window_, nullptr, &heightInPoints);
  SDL_GL_GetDrawableSize(window_, nullptr, &heightInPixels);
  const float density = static_cast<float>(heightInPixels) / std::max(heightInPoints, 1);
  const Viewport view = Letterbox();
  // The halves aim at the middle of a point, and y is turned over to count from the bottom. In a
  // window 600 points and 1200 pixels high, y of 0 becomes 599.5 * 2 = 1199 pixels up. The result
  // runs from 0 to 1 across the letterbox and goes outside that range over the bars.
  return {kind, ((x + 0.5f) * density - view.x) / view.width,
          ((heightInPoints - y - 0.5f) * density - view.y) / view.height};
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }
void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetIcon(const std::filesystem::path& file) {
  // An icon that cannot be loaded is passed over, and the window keeps the one it had.
  if (SDL_Surface* icon = IMG_Load(file.c_str())) {
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps a copy of its own, so the surface can go.
    SDL_FreeSurface(icon);
  }
}

void OpenInBrowser(const std::string& url) { SDL_OpenURL(url.c_str()); }
void KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace platform
