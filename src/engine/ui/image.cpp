/*
 * Draws a picture over the image's area, sliced, scrolled or partly filled. Draw works in a unit
 * square: Bands cuts each axis into up to three stretches, FilledPart gives the shape that is
 * filled, and each pair of stretches is drawn where it overlaps that shape. The area, from size
 * and pivot, then takes the result to the screen.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A stretch of one axis of the image, and the stretch of the picture it shows; both 0 to 1.
struct Band {
  float from, to;
  float pictureFrom, pictureTo;
};

// With a border of 10, a size of 100 and a native size of 40, the outer tenths show the picture's
// outer quarters, and the middle stretches the rest. An axis with a border ignores the offset.
std::array<Band, 3> Bands(float size, float nativeSize, float border, float offset) {
  if (border > 0) {
    const float shown = std::min(border / size, 0.5f);
    // Stops short of a half so that the middle band keeps a sliver of picture to stretch; with
    // none, Draw would skip it and leave a gap.
    const float taken = std::min(border / nativeSize, 0.499f);
    return {
        {{0, shown, 0, taken}, {shown, 1 - shown, taken, 1 - taken}, {1 - shown, 1, 1 - taken, 1}}};
  }
  // An offset of 0.25 shows the picture from 0.25 to 1 on the first three quarters, then its first
  // quarter. Taking the floor brings negative offsets into range as well: -0.25 becomes 0.75.
  const float wrap = offset - std::floor(offset);
  return {{{0, 1 - wrap, wrap, 1}, {1 - wrap, 1, 0, wrap}, {}}};
}

// The filled part of the unit square, as two convex pieces.
std::array<Polygon, 2> FilledPart(Fill fill, float amount) {
  if (amount >= 1) return {Polygon({{0, 0}, {1, 1}})};
  switch (fill) {
    case Fill::FromLeft:
      return {Polygon({{0, 0}, {amount, 1}})};
    case Fill::FromRight:
      return {Polygon({{1 - amount, 0}, {1, 1}})};
    case Fill::FromBottom:
      return {Polygon({{0, 0}, {1, amount}})};
    case Fill::FromTop:
      return {Polygon({{0, 1 - amount}, {1, 1}})};
    case Fill::Clockwise:
      break;
  }
  const Polygon right({{0.5f, 0}, {1, 1}});
  const Polygon left({{0, 0}, {0.5f, 1}});
  const float angle = amount * 2 * std::numbers::pi_v<float>;
  // At right angles to the edge of the sweep, towards the part already passed. At a quarter the
  // edge points right and this is (0, 1), upwards.
  const Vec2 swept(-std::cos(angle), std::sin(angle));
  if (amount <= 0.5f) return {right.Cut(Vec2(0.5f), swept)};
  // Past half a turn the sector is no longer convex, so the right half is given whole and the left
  // one is cut.
  return {right, left.Cut(Vec2(0.5f), swept)};
}

}  // namespace

Image::Image(Color flat, Vec2 size) : picture(Picture::Flat()), size_(size) { color = flat; }

Image& Image::SetSize(Vec2 size) {
  size_ = size;
  return *this;
}

Image& Image::SetNativeSize() {
  size_.reset();
  return *this;
}

Image& Image::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

Image& Image::SetNativePivot() {
  pivot_.reset();
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  fillAmount_ = Clamp01(amount);
  return *this;
}

void Image::Draw(Painter& painter, Color tint) const {
  // An empty area has to stop here, as Bands divides by the size.
  if (!picture || fillAmount_ <= 0 || Area().Empty()) return;
  const Affine toScreen = node().ToScreen() * Affine::Onto(Area());
  const auto filled = FilledPart(fill, fillAmount_);
  const auto bands = [this](int axis) {
    return Bands(Size()[axis], picture.Size()[axis], sliceBorder[axis], textureOffset[axis]);
  };
  for (const Band& x : bands(0)) {
    for (const Band& y : bands(1)) {
      const Rect cell{{x.from, y.from}, {x.to, y.to}};
      const Rect source{{x.pictureFrom, y.pictureFrom}, {x.pictureTo, y.pictureTo}};
      if (cell.Empty() || source.Empty()) continue;
      // Places the whole picture so that its source part falls on the cell. For a cell from 0.1 to
      // 0.9 showing 0.25 to 0.75, the stretch is 1.6 and the corner -0.3, so the picture spans
      // -0.3 to 1.3 and the cell cuts it off.
      const Vec2 stretch = cell.Size() / source.Size();
      const Vec2 corner = cell.min - source.min * stretch;
      const Affine pictureToScreen = toScreen * Affine::Onto({corner, corner + stretch});
      for (const Polygon& piece : filled) {
        painter.DrawPicture(picture, pictureToScreen, piece.Within(cell).Mapped(toScreen), tint);
      }
    }
  }
}

}  // namespace engine
