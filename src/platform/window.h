#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gpu.h"

struct SDL_Window;

namespace platform {

// Mouse and first finger are one pointer.
struct WindowEvent {
  enum class Kind { Press, Move, Release, Key, KeyUp, FocusGained, FocusLost, Close };
  // Keys other than these are their ASCII characters; the mouse's right button comes as a key.
  enum ArrowKey : char { kLeft = 1, kRight, kUp, kDown, kSecondaryButton };

  Kind kind;
  float x = 0, y = 0;  // 0 to 1 across the viewport, y up; beyond that outside it
  char key = 0;
};

// A resizable window with an OpenGL ES 3 context, showing a picture of fixed proportions.
class Window {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  // Throws if there is no display or no OpenGL ES 3.
  Window(const std::string& title, int width, int height, Mode mode);
  Window(const Window&) = delete;
  ~Window();

  // SIGINT and SIGTERM arrive as Close.
  std::vector<WindowEvent> PollEvents();
  // The largest area of the right proportions, centred.
  Viewport Letterbox() const;
  bool IsMinimised() const;
  void Present();
  void SetIcon(const std::filesystem::path& file);

 private:
  WindowEvent PointerEvent(WindowEvent::Kind kind, int x, int y) const;

  float aspect_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

void OpenInBrowser(const std::string& url);
void KeepScreenAwake(bool awake);

}  // namespace platform
