#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "platform/typeface.h"

namespace engine {

// Texts set as white sprites, kept for as long as they go on being drawn.
class Lettering {
 public:
  struct Piece {
    Sprite sprite;
    Rect place;  // in the text's own units
    bool isOutline;
  };

  explicit Lettering(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

  // In drawing order. They last until the next EndFrame.
  const std::vector<Piece>& Set(const std::string& text, const TextStyle& style);
  void EndFrame();
  int OpenSizes() const { return static_cast<int>(typefaces_.size()); }

 private:
  struct Setting {
    std::vector<Piece> pieces;
    int framesUnused = 0;
  };
  struct Face {
    Face(const std::filesystem::path& file, int size) : typeface(file, size) {}
    platform::Typeface typeface;
    int framesUnused = 0;
  };

  const platform::Typeface& TypefaceFor(const TextStyle& style);

  std::filesystem::path assetFolder_;
  std::map<std::pair<Font, int>, Face> typefaces_;
  std::map<std::tuple<std::string, Font, float, float, Align, float>, Setting> settings_;
};

}  // namespace engine
