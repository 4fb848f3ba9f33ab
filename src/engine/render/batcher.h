#pragma once

#include <vector>

#include "engine/render/polygon.h"
#include "engine/render/sprite.h"

namespace engine {

// One sprite, or part of one, on the screen.
struct Stamp {
  const Sprite* sprite;  // null for flat colour
  Affine toScreen;       // from the picture's unit square
  Polygon part;          // in screen pixels
  Color tint;
};

// Turns a frame's stamps, back to front, into triangles. It leaves out clear margins and whatever
// lies behind a large opaque area, because filled pixels are what a frame costs.
class Batcher {
 public:
  void Build(std::span<const Stamp> stamps);

  std::span<const platform::Vertex> vertices() const { return vertices_; }
  std::span<const platform::Batch> batches() const { return batches_; }

 private:
  struct Cover {
    Rect area;
    std::size_t stamp;
  };

  void FindCovers(std::span<const Stamp> stamps);
  void AddUncovered(const Stamp& stamp, std::size_t index, const Polygon& piece,
                    std::size_t firstCover);
  void AddTriangles(const Stamp& stamp, const Polygon& piece);

  std::vector<Cover> covers_;  // front to back
  std::vector<platform::Vertex> vertices_;
  std::vector<platform::Batch> batches_;
};

}  // namespace engine
