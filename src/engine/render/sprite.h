#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "platform/gpu.h"

namespace engine {

// A bitmap with its clear margins cut off, and a map of what is left. Drawing is limited by how
// many pixels are filled, so this is what lets a thin cord or a layer of a face be a large picture.
// Areas are parts of the whole picture's unit square, y up.
struct Cutout {
  Cutout() = default;
  // Safe on any thread.
  explicit Cutout(platform::Bitmap whole);

  platform::Bitmap bitmap;
  Vec2 wholePixels{0};
  Rect area;                 // where the bitmap lies
  std::vector<Rect> strips;  // they cover everything that is not clear, and do not overlap
  Rect solid;                // wholly opaque, so it hides whatever is behind; may be empty
  Rect band;  // the tallest part that is opaque right across the bitmap; may be empty
};

// A cutout that has moved to the graphics card.
struct Sprite {
  // A picture's own sprite holds its pixels a moment longer, for mipmaps (see platform::Texture).
  // It goes into `room` if that fits it.
  explicit Sprite(Cutout cut, bool holdPixels = false,
                  std::unique_ptr<platform::Texture> room = nullptr);

  Cutout shape;  // without its bitmap
  std::unique_ptr<platform::Texture> texture;
};

}  // namespace engine
