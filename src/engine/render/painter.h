#pragma once

#include "engine/render/picture.h"
#include "engine/render/polygon.h"
#include "engine/ui/text.h"

namespace engine {

// What graphics draw with.
class Painter {
 public:
  // `toScreen` places the picture's unit square; `part`, in screen pixels, is how much of it shows.
  virtual void DrawPicture(const Picture& picture, const Affine& toScreen, const Polygon& part,
                           Color tint) = 0;
  virtual void DrawText(const std::string& text, const TextStyle& style, const Affine& toScreen,
                        Color tint) = 0;

 protected:
  ~Painter() = default;
};

}  // namespace engine
