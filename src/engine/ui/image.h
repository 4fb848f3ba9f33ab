#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

// Where a partly filled image grows from.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

class Image final : public Graphic {
 public:
  explicit Image(Picture picture = {}) : picture(std::move(picture)) {}
  // A rectangle of flat colour: a shade or a fader.
  Image(Color flat, Vec2 size);

  // Until a size or pivot is set, the image takes those of whichever picture it shows.
  Vec2 Size() const { return size_.value_or(picture.Size()); }
  Image& SetSize(Vec2 size);
  Image& SetNativeSize();
  // The point of the picture that sits on the node: (0, 0) is bottom left, (1, 1) top right.
  Vec2 Pivot() const { return pivot_.value_or(picture.Pivot()); }
  Image& SetPivot(Vec2 pivot);
  Image& SetNativePivot();
  // In the node's own units.
  Rect Area() const { return {-Pivot() * Size(), (1.f - Pivot()) * Size()}; }

  // Kept within 0 and 1.
  float FillAmount() const { return fillAmount_; }
  Image& SetFillAmount(float amount);

  void Draw(Painter& painter, Color tint) const override;

  Picture picture;  // with none, nothing is drawn
  Fill fill = Fill::FromLeft;
  // Slides the picture within the image, wrapping round; 1 is a whole width or height.
  Vec2 textureOffset{0};
  // A border of this width and height keeps its size when the image is stretched.
  Vec2 sliceBorder{0};
  // Even so, an image that is disabled or faded right out lets the pointer through.
  bool takesPointer = false;

 private:
  std::optional<Vec2> size_;
  std::optional<Vec2> pivot_;
  float fillAmount_ = 1;
};

}  // namespace engine
