#include "engine/render/batcher.h"

#include <array>

#include "engine/core/screen.h"

namespace engine {
namespace {

constexpr float kSmallestCover = 200 * 200;
constexpr std::size_t kMostCovers = 8;
// An opaque middle smaller than this is blended with the rest of its picture, for fewer draws.
constexpr float kSmallestUnblended = 120 * 120;
// Plain filtering starts to skip pixels of the picture at about this reduction.
constexpr float kMipmapReduction = 2.4f;
constexpr Rect kWholePicture{{0, 0}, {1, 1}};
// How far back a piece looks for a batch to join: far enough for a screenful of confetti.
constexpr std::size_t kRunsSearched = 48;
// Pixels are filled by their centres, so pieces this far apart share none, whatever the rounding.
constexpr float kApart = 1;

Rect SolidPart(const Stamp& stamp) {
  if (stamp.tint.a < 1) return {};
  return stamp.sprite ? stamp.sprite->shape.solid : kWholePicture;
}

bool IsOpaque(const Stamp& stamp) { return SolidPart(stamp).Size() == Vec2(1); }

bool IsUpright(const Stamp& stamp) {
  return std::abs(stamp.toScreen.xAxis.y) + std::abs(stamp.toScreen.yAxis.x) < 0.01f;
}

// The upright rectangle of the screen that the stamp is sure to hide, of its `solid` part.
// Filtering blurs the clear pixels round the solid part a little way into it, though not across an
// edge of the bitmap, where it takes the edge's own pixels again; `byEdges` says so.
Rect CoverOf(const Stamp& stamp, const Rect& solid, bool byEdges) {
  if (solid.Empty() || !IsUpright(stamp) || !stamp.part.IsUprightRectangle()) return {};
  Rect area = stamp.toScreen.Bounds(solid);
  if (!IsOpaque(stamp)) {
    const Cutout& shape = stamp.sprite->shape;
    const Vec2 blur(4 + 2 * std::abs(stamp.toScreen.xAxis.x) / shape.wholePixels.x,
                    4 + 2 * std::abs(stamp.toScreen.yAxis.y) / shape.wholePixels.y);
    const Vec2 scale(stamp.toScreen.xAxis.x, stamp.toScreen.yAxis.y);
    for (int axis = 0; axis < 2; ++axis) {
      const bool atLow = byEdges && solid.min[axis] <= shape.area.min[axis];
      const bool atHigh = byEdges && solid.max[axis] >= shape.area.max[axis];
      // A picture turned about shows its low edge on the screen's high side.
      const bool flipped = scale[axis] < 0;
      if (!(flipped ? atHigh : atLow)) area.min[axis] += blur[axis];
      if (!(flipped ? atLow : atHigh)) area.max[axis] -= blur[axis];
    }
  }
  return area.Overlap(stamp.part.Bounds());
}

// Where a picture with clear parts is wholly opaque, in the screen's pixels, drawn without
// blending: blending costs a software rasteriser a read of every pixel it fills, and the pixels
// come out the same but for rounding. Mipmaps would blur clear pixels further in than `CoverOf`
// allows.
Rect UnblendedMiddle(const Stamp& stamp) {
  if (NeedsMipmaps(stamp)) return {};
  const Rect middle = CoverOf(stamp, SolidPart(stamp), false);
  return middle.Size().x * middle.Size().y >= kSmallestUnblended ? middle : Rect{};
}

// Below, above, left and right of `inner`, within `outer`.
std::array<Rect, 4> Around(const Rect& outer, const Rect& inner) {
  return {Rect{outer.min, {outer.max.x, inner.min.y}}, Rect{{outer.min.x, inner.max.y}, outer.max},
          Rect{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
          Rect{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}};
}

bool SameLook(const platform::Batch& a, const platform::Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.mipmaps == b.mipmaps;
}

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x + kApart && b.min.x < a.max.x + kApart && a.min.y < b.max.y + kApart &&
         b.min.y < a.max.y + kApart;
}

platform::Pixel Premultiplied(Color color) {
  const float alpha = Clamp01(color.a);
  const auto byte = [&](float v) {
    return static_cast<std::uint8_t>(Clamp01(v) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

bool NeedsMipmaps(const Stamp& stamp) {
  if (!stamp.sprite) return false;
  const Vec2 shown(glm::length(stamp.toScreen.xAxis), glm::length(stamp.toScreen.yAxis));
  const Vec2 reduction = stamp.sprite->shape.wholePixels / shown;
  return std::min(reduction.x, reduction.y) > kMipmapReduction;
}

void Batcher::Build(std::span<const Stamp> stamps, std::size_t barrier) {
  runCount_ = 0;
  barrierRun_ = 0;
  FindCovers(stamps);
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    if (i == barrier) barrierRun_ = runCount_;
    const Stamp& stamp = stamps[i];
    if (!stamp.sprite || IsOpaque(stamp)) {
      AddUncovered(stamp, i, stamp.part, 0, !IsOpaque(stamp));
      continue;
    }
    const Polygon inPicture = stamp.part.Unmapped(stamp.toScreen);
    const Cutout& shape = stamp.sprite->shape;
    if (shape.strips.empty()) continue;
    const Rect middle = UnblendedMiddle(stamp);
    // Slanted strips would not meet exactly, and specks would show between them.
    for (const Rect& strip : IsUpright(stamp) ? shape.strips : std::span(&shape.area, 1)) {
      AddAroundMiddle(stamp, i, inPicture.Within(strip).Mapped(stamp.toScreen), middle);
    }
  }
  if (barrier >= stamps.size()) barrierRun_ = runCount_;
  Join();
}

Batcher::Run& Batcher::RunFor(const platform::Batch& look, const Rect& extent) {
  const std::size_t searched = std::min(runCount_ - barrierRun_, kRunsSearched);
  for (std::size_t back = 1; back <= searched; ++back) {
    Run& run = runs_[runCount_ - back];
    if (SameLook(run.look, look)) return run;
    if (!Touch(run.bounds, extent)) continue;
    if (std::ranges::any_of(run.pieces, [&](const Rect& piece) { return Touch(piece, extent); })) {
      break;
    }
  }
  if (runCount_ == runs_.size()) runs_.emplace_back();
  Run& fresh = runs_[runCount_++];
  fresh.look = look;
  fresh.bounds = extent;
  fresh.pieces.clear();
  fresh.vertices.clear();
  return fresh;
}

void Batcher::Join() {
  vertices_.clear();
  batches_.clear();
  for (std::size_t r = 0; r < runCount_; ++r) {
    const Run& run = runs_[r];
    batches_.push_back(run.look);
    batches_.back().first = static_cast<int>(vertices_.size());
    batches_.back().count = static_cast<int>(run.vertices.size());
    vertices_.insert(vertices_.end(), run.vertices.begin(), run.vertices.end());
  }
}

void Batcher::FindCovers(std::span<const Stamp> stamps) {
  covers_.clear();
  for (std::size_t i = stamps.size(); i-- > 0 && covers_.size() < kMostCovers;) {
    const Rect area = CoverOf(stamps[i], SolidPart(stamps[i]), false);
    if (area.Empty() || area.Size().x * area.Size().y < kSmallestCover) continue;
    covers_.push_back({area, i});
  }
}

void Batcher::FindBars(std::span<const Stamp> stamps) {
  bars_.clear();
  for (const Stamp& stamp : stamps) {
    const Rect solid = SolidPart(stamp);
    const Rect band = IsOpaque(stamp) || solid.Empty() ? Rect{} : stamp.sprite->shape.band;
    for (const Rect& part : {solid, band}) {
      const Rect area = CoverOf(stamp, part, true);
      if (!area.Empty() && area.Size().x * area.Size().y >= kSmallestCover) bars_.push_back(area);
    }
  }
}

void Batcher::AddAroundMiddle(const Stamp& stamp, std::size_t index, const Polygon& piece,
                              const Rect& middle) {
  const Rect bounds = piece.Bounds();
  const Rect inside = middle.Overlap(bounds);
  if (inside.Empty()) {
    AddUncovered(stamp, index, piece, 0, true);
    return;
  }
  AddUncovered(stamp, index, piece.Within(inside), 0, false);
  for (const Rect& rest : Around(bounds, inside)) {
    if (!rest.Empty()) AddUncovered(stamp, index, piece.Within(rest), 0, true);
  }
}

void Batcher::AddUncovered(const Stamp& stamp, std::size_t index, const Polygon& piece,
                           std::size_t firstCover, bool blend) {
  if (piece.Empty()) return;
  const Rect bounds = piece.Bounds();
  for (std::size_t c = firstCover; c < covers_.size() && covers_[c].stamp > index; ++c) {
    const Rect hidden = covers_[c].area.Overlap(bounds);
    if (hidden.Empty()) continue;
    for (const Rect& rest : Around(bounds, hidden)) {
      if (!rest.Empty()) AddUncovered(stamp, index, piece.Within(rest), c + 1, blend);
    }
    return;
  }
  AddTriangles(stamp, piece, blend);
}

void Batcher::AddTriangles(const Stamp& stamp, const Polygon& piece, bool blend) {
  const platform::Batch look{stamp.sprite ? stamp.sprite->texture.get() : nullptr, blend,
                             NeedsMipmaps(stamp), 0, 0};
  const Rect extent = piece.Bounds();
  Run& run = RunFor(look, extent);
  run.bounds = {glm::min(run.bounds.min, extent.min), glm::max(run.bounds.max, extent.max)};
  run.pieces.push_back(extent);

  const Affine textureToScreen =
      stamp.toScreen * Affine::Onto(stamp.sprite ? stamp.sprite->shape.area : kWholePicture);
  const platform::Pixel tint = Premultiplied(stamp.tint);
  const auto corners = piece.corners();
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
      const Vec2 position = corner / kScreenSize * 2.f - 1.f;
      const Vec2 uv = textureToScreen.Undo(corner);
      run.vertices.push_back({position.x, position.y, uv.x, 1 - uv.y, tint});
    }
  }
}

}  // namespace engine
