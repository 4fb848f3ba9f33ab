#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "platform/bitmap.h"

namespace engine {

// 8 bits a channel; the alpha is not multiplied in.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// What a pixel picture and the pictures made of it share.
struct PixelSheet {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;   // rows from the bottom up
  std::uint64_t version = 0;  // one more for every change
  bool toldOfStrayWrite = false;
};

// A picture whose pixels game code reads and writes, kept on the CPU: row-major from the bottom
// row up, so pixel (x, y) is at y * width + x. Whatever draws the game takes a changed picture up
// once, before drawing a frame that shows it; with nothing drawing, the game plays the same.
// Copies share their pixels, as handles do.
class PixelPicture {
 public:
  PixelPicture() = default;
  PixelPicture(int width, int height, Rgba fill = {});
  // The pixels of a baked picture's file, at that file's size. Empty for an empty picture.
  static PixelPicture CopyOf(const Picture& picture);

  explicit operator bool() const { return sheet_ != nullptr; }
  int Width() const { return sheet_ ? sheet_->width : 0; }
  int Height() const { return sheet_ ? sheet_->height : 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
  // Clear outside the picture.
  Rgba Get(int x, int y) const;
  // A write outside the picture is ignored; the first such write of a picture says so.
  void Set(int x, int y, Rgba colour);
  std::span<const Rgba> Pixels() const;
  // All at once; they must be Width() x Height() of them.
  void SetPixels(std::span<const Rgba> pixels);

  // A picture of the part `area` of these pixels, with its pivot given as a share of the area, at
  // `pixelsPerUnit` pixels to a unit of the node it is drawn on. It shows later changes too.
  Picture MakePicture(PixelRect area, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 1) const;
  Picture MakePicture() const { return MakePicture({0, 0, Width(), Height()}); }

  const std::shared_ptr<PixelSheet>& sheet() const { return sheet_; }

 private:
  void Changed() { ++sheet_->version; }

  std::shared_ptr<PixelSheet> sheet_;
};

// Top row first, as image files and the graphics card keep them. `area` must lie within the sheet.
platform::Bitmap ToBitmap(const PixelSheet& sheet, PixelRect area, bool premultiplied);

// The screen as drawn at the end of this frame, in screen pixels, copied into `into` with its lower
// left corner at (x, y); what falls outside `into` is cut off. It arrives after the frame is drawn,
// before the next begins. With nothing drawing the game, as in tests, nothing arrives, and the
// first such request says so.
void ReadScreenInto(const PixelPicture& into, int x = 0, int y = 0);

// Where files that the game may lose at any time go. It exists once asked for.
std::filesystem::path TemporaryCacheFolder();
// Writes `picture` as a PNG file of that name in the temporary cache folder, replacing any earlier
// one, and gives its path. With nothing drawing the game it writes nothing, and says so the first
// time.
std::optional<std::filesystem::path> SaveToCache(const PixelPicture& picture,
                                                 std::string_view fileName);

// The hook by which whatever draws the game, while it lives, answers screen reads.
class ScreenReader {
 public:
  ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ~ScreenReader();

  // Whether a read is waiting for the frame just drawn.
  bool Wanted() const;
  // The frame just drawn, top row first, at any size: it is fitted to the screen's pixels.
  void Deliver(const platform::Bitmap& drawn);
};

}  // namespace engine
