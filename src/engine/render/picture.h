#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct PixelSheet;

// In pixels, from the lower left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct PictureInfo {
  std::string name;
  Vec2 size{1};
  Vec2 pivot{0.5f};
  std::string fileBytes = {};  // only for a picture that is not in the baked folder
  // Only for a picture of pixels made at run time: those pixels, and the part of them it shows.
  std::shared_ptr<const PixelSheet> pixels = {};
  PixelRect area = {};
};

// A handle to a baked picture, such as "kit/coin". Naming one that does not exist logs an error.
// Its texture stays loaded for as long as a handle lives, so keep handles in components, never in
// statics.
class Picture {
 public:
  Picture() = default;
  Picture(const char* name);
  Picture(const std::string& name);
  // Plain white.
  static Picture Flat();
  // From the bytes of a PNG or JPEG file; empty if they are neither, or the picture is huge.
  static Picture FromFileBytes(std::string bytes);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Picture&) const = default;
  std::string_view Name() const { return info_ ? info_->name : std::string_view(); }
  // In canvas units.
  Vec2 Size() const { return info_ ? info_->size : Vec2(0); }
  // Where the drawing's origin lies in it.
  Vec2 Pivot() const { return info_ ? info_->pivot : Vec2(0.5f); }

  const std::shared_ptr<const PictureInfo>& info() const { return info_; }

 private:
  friend class PixelPicture;

  std::shared_ptr<const PictureInfo> info_;
};

}  // namespace engine
