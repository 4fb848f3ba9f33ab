#include "engine/render/sprite.h"

#include <span>

namespace engine {
namespace {

using platform::Pixel;

constexpr int kStripHeight = 48;
// Clear pixels kept round the edge, for smooth filtering and the first mipmaps.
constexpr int kMargin = 2;

// In pixels from the top left; right and bottom are one past the end.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  int Area() const { return Empty() ? 0 : (right - left) * (bottom - top); }
  Box With(const Box& other) const {
    if (Empty() || other.Empty()) return Empty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

Box InkOf(std::span<const Pixel> row, int y) {
  int left = 0, right = static_cast<int>(row.size());
  while (left < right && row[left].a == 0) ++left;
  while (left < right && row[right - 1].a == 0) --right;
  return {left, y, right, y + 1};
}

Box LongestOpaqueRun(std::span<const Pixel> row, const Box& ink) {
  Box longest{0, ink.top, 0, ink.bottom};
  for (int x = ink.left; x < ink.right; ++x) {
    const int start = x;
    while (x < ink.right && row[x].a == 255) ++x;
    if (x - start > longest.right - longest.left) longest = {start, ink.top, x, ink.bottom};
  }
  return longest;
}

// Tries only some of the rows as the top: a large box will do, it need not be the largest.
Box LargeSolidBox(const std::vector<Box>& runs) {
  Box best;
  for (std::size_t top = 0; top < runs.size(); top += kStripHeight / 4) {
    Box box = runs[top];
    for (std::size_t y = top; y < runs.size() && !box.Empty(); ++y) {
      box = {std::max(box.left, runs[y].left), box.top, std::min(box.right, runs[y].right),
             runs[y].bottom};
      if (box.Area() > best.Area()) best = box;
    }
  }
  return best;
}

}  // namespace

Cutout::Cutout(platform::Bitmap whole) : wholePixels(whole.width, whole.height) {
  const int width = whole.width, height = whole.height;
  std::vector<Box> ink, opaque;
  Box bounds;
  for (int y = 0; y < height; ++y) {
    const std::span<const Pixel> row(whole.pixels.data() + y * width, width);
    ink.push_back(InkOf(row, y));
    opaque.push_back(LongestOpaqueRun(row, ink.back()));
    bounds = bounds.With(ink.back());
  }
  if (bounds.Empty()) return;

  const auto padded = [&](const Box& box) {
    return Box{std::max(box.left - kMargin, 0), std::max(box.top - kMargin, 0),
               std::min(box.right + kMargin, width), std::min(box.bottom + kMargin, height)};
  };
  const auto inUnits = [&](const Box& box) {
    return Rect{Vec2(box.left, height - box.bottom) / wholePixels,
                Vec2(box.right, height - box.top) / wholePixels};
  };
  bounds = padded(bounds);
  area = inUnits(bounds);
  solid = inUnits(LargeSolidBox(opaque));
  // A bar across the screen hides what lies under it from edge to edge, which the largest solid
  // box, often a little narrower and taller, does not say.
  Box tallest;
  for (int y = bounds.top, top = y; y < bounds.bottom; ++y) {
    if (opaque[y].left != bounds.left || opaque[y].right != bounds.right) {
      top = y + 1;
    } else if (y + 1 - top > tallest.bottom - tallest.top) {
      tallest = {bounds.left, top, bounds.right, y + 1};
    }
  }
  if (!tallest.Empty()) band = inUnits(tallest);

  for (int top = bounds.top; top < bounds.bottom; top += kStripHeight) {
    const int bottom = std::min(top + kStripHeight, bounds.bottom);
    Box box;
    for (int y = std::max(top - kMargin, 0); y < std::min(bottom + kMargin, height); ++y) {
      box = box.With(ink[y]);
    }
    if (box.Empty()) continue;
    const Rect strip = inUnits({padded(box).left, top, padded(box).right, bottom});
    Rect* last = strips.empty() ? nullptr : &strips.back();
    if (last && last->min == Vec2(strip.min.x, strip.max.y) && last->max.x == strip.max.x) {
      last->min.y = strip.min.y;
    } else {
      strips.push_back(strip);
    }
  }

  if (bounds.Area() == width * height) {
    bitmap = std::move(whole);
    return;
  }
  bitmap = {bounds.right - bounds.left, bounds.bottom - bounds.top, {}};
  bitmap.pixels.reserve(bounds.Area());
  for (int y = bounds.top; y < bounds.bottom; ++y) {
    const auto row = whole.pixels.begin() + y * width;
    bitmap.pixels.insert(bitmap.pixels.end(), row + bounds.left, row + bounds.right);
  }
}

Sprite::Sprite(Cutout cut, bool holdPixels, std::unique_ptr<platform::Texture> room)
    : shape(std::move(cut)) {
  if (shape.area.Empty()) {
  } else if (room && room->Fits(shape.bitmap)) {
    room->Fill(std::move(shape.bitmap), holdPixels);
    texture = std::move(room);
  } else {
    texture = std::make_unique<platform::Texture>(std::move(shape.bitmap), holdPixels);
  }
  shape.bitmap = {};
}

}  // namespace engine
