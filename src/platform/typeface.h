#pragma once

#include <filesystem>
#include <string>

#include "platform/bitmap.h"

namespace platform {

// A font file at one size, in pixels.
class Typeface {
 public:
  // Throws if the file cannot be read.
  Typeface(const std::filesystem::path& file, int size);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  // One line in white.
  std::optional<Bitmap> Render(const std::string& line) const;
  int Width(const std::string& line) const;
  // From the top of a rendered line to the middle of its capitals.
  float MiddleOfCapitals() const;

 private:
  void* font_;
};

}  // namespace platform
