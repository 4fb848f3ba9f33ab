#include "engine/render/sprite.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

using platform::Pixel;

constexpr int kStripHeight = 48;
// Clear pixels kept round the edge, for smooth filtering and the first mipmaps.
constexpr int kMargin = 2;
// A clear gap at least this wide, down through a band of rows, is not drawn.
constexpr int kGapCut = 24;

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

  // Each band of rows is cut where a wide enough gap runs clear down through it, as between the
  // scattered cells or streaks of a backdrop: the cores fill only what may show.
  std::vector<std::size_t> above;  // the strips of the band before, to be lengthened
  std::vector<bool> inked;
  for (int top = bounds.top; top < bounds.bottom; top += kStripHeight) {
    const int bottom = std::min(top + kStripHeight, bounds.bottom);
    const int from = std::max(top - kMargin, 0), to = std::min(bottom + kMargin, height);
    Box box;
    for (int y = from; y < to; ++y) box = box.With(ink[y]);
    std::vector<std::size_t> here;
    if (box.Empty()) {
      above.clear();
      continue;
    }
    inked.assign(static_cast<std::size_t>(box.right - box.left), false);
    for (int y = from; y < to; ++y) {
      const Box& row = ink[y];
      for (int x = std::max(row.left, box.left); x < std::min(row.right, box.right); ++x) {
        if (whole.pixels[y * width + x].a != 0) inked[x - box.left] = true;
      }
    }
    for (int x = box.left; x < box.right;) {
      const int start = x;
      int end = x + 1, clear = 0;
      for (++x; x < box.right && clear < kGapCut; ++x) {
        clear = inked[x - box.left] ? 0 : clear + 1;
        if (clear == 0) end = x + 1;
      }
      const Box run = padded({start, top, end, bottom});
      const Rect strip = inUnits({run.left, top, run.right, bottom});
      const auto same = std::ranges::find_if(above, [&](std::size_t i) {
        return strips[i].min == Vec2(strip.min.x, strip.max.y) && strips[i].max.x == strip.max.x;
      });
      if (same != above.end()) {
        strips[*same].min.y = strip.min.y;
        here.push_back(*same);
      } else {
        here.push_back(strips.size());
        strips.push_back(strip);
      }
      while (x < box.right && !inked[x - box.left]) ++x;
    }
    above = std::move(here);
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
