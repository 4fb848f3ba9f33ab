#pragma once

#include "engine/ui/image.h"

namespace engine {

// A fractional value from 0 to a maximum, shown by how far an image is filled. A sliced image is
// shortened instead of cut, so that it keeps its round end; give it a pivot on its left edge.
class Slider final : public Component {
 public:
  Slider(Image& bar, float maximum);

  float Value() const { return value_; }
  // Kept within the range.
  void SetValue(float value);
  float Maximum() const { return maximum_; }

 private:
  Ref<Image> bar_;
  Vec2 fullSize_;
  float maximum_;
  float value_ = 0;
};

}  // namespace engine
