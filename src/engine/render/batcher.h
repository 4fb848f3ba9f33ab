#pragma once

#include <cstdint>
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

// Whether the stamp's picture is drawn so much reduced that it wants mipmaps.
bool NeedsMipmaps(const Stamp& stamp);

// Turns a frame's stamps, back to front, into triangles. It leaves out clear margins and whatever
// lies behind a large opaque area, and blends no large opaque middle, because filled pixels are
// what a frame costs. A piece joins an
// earlier batch drawn the same way when nothing between them overlaps it, since each draw call
// costs a software rasteriser dearly; pieces that share no pixel may be drawn in any order.
class Batcher {
 public:
  // With a `barrier`, no piece of a stamp from there on joins a batch of the stamps before it, so
  // that the first `BatchesBefore()` batches draw those alone.
  void Build(std::span<const Stamp> stamps, std::size_t barrier = SIZE_MAX);
  std::size_t BatchesBefore() const { return barrierRun_; }

  std::span<const platform::Vertex> vertices() const { return vertices_; }
  std::span<const platform::Batch> batches() const { return batches_; }
  // Finds the large upright areas of the screen, in its pixels, that the stamps are sure to hide
  // wholly: what lies under all of them need not be drawn.
  void FindBars(std::span<const Stamp> stamps);
  std::span<const Rect> bars() const { return bars_; }

 private:
  struct Cover {
    Rect area;
    std::size_t stamp;
  };

  struct Run {
    platform::Batch look;  // its first and count are set at the end
    Rect bounds;           // of all its pieces
    std::vector<Rect> pieces;
    std::vector<platform::Vertex> vertices;
  };

  void FindCovers(std::span<const Stamp> stamps);
  // A piece of a picture with clear parts: what lies within `middle` unblended, the rest blended.
  void AddAroundMiddle(const Stamp& stamp, std::size_t index, const Polygon& piece,
                       const Rect& middle);
  void AddUncovered(const Stamp& stamp, std::size_t index, const Polygon& piece,
                    std::size_t firstCover, bool blend);
  void AddTriangles(const Stamp& stamp, const Polygon& piece, bool blend);
  // The run that a piece of this look and extent can join, made if need be.
  Run& RunFor(const platform::Batch& look, const Rect& extent);
  void Join();

  std::vector<Cover> covers_;  // front to back
  std::vector<Rect> bars_;
  std::vector<Run> runs_;  // back to front; only the first `runCount_` are this frame's
  std::size_t runCount_ = 0;
  std::size_t barrierRun_ = 0;  // the first run that the stamps from the barrier on may join
  std::vector<platform::Vertex> vertices_;
  std::vector<platform::Batch> batches_;
};

}  // namespace engine
