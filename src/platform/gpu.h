#pragma once

#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace platform {

class Texture {
 public:
  explicit Texture(const Bitmap& bitmap);
  Texture(const Texture&) = delete;
  ~Texture();

 private:
  friend class Gpu;
  unsigned name_ = 0;
  mutable bool hasMipmaps_ = false;
};

struct Vertex {
  float x, y;  // -1 to 1 across the viewport
  float u, v;
  Pixel tint;  // premultiplied
};

// A run of triangles that are drawn the same way.
struct Batch {
  const Texture* texture;  // null for flat colour
  bool blend;
  bool mipmaps;  // slower on a software rasteriser, so only for what is drawn much reduced
  int first;
  int count;
};

// In the window's own pixels, from its bottom left corner.
struct Viewport {
  int x, y, width, height;
};

// OpenGL ES 3, on the window that is open.
class Gpu {
 public:
  Gpu();
  Gpu(const Gpu&) = delete;
  ~Gpu();

  void Draw(const Viewport& viewport, std::span<const Vertex> vertices,
            std::span<const Batch> batches);
  // Waits until everything has been drawn.
  void Finish();
  Bitmap ReadBack(const Viewport& viewport);

 private:
  // The driver makes its way of building mipmaps ready when first asked, which takes a tenth of a
  // second: better once the first frame is out than in the middle of some later scene change.
  void PrepareMipmaps();

  int draws_ = 0;
  unsigned texturedProgram_ = 0;
  unsigned flatProgram_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned samplers_[2] = {};  // without and with mipmaps
};

}  // namespace platform
