/*
 * Pictures whose pixels the game reads and writes in memory, and the ways pixels get in and out of
 * them: from baked pictures, from the drawn screen, into picture handles and into PNG files.
 * Sheets hold straight alpha with the bottom row first, while bitmaps have the top row first, so
 * each crossing between the two flips the rows. A read of the screen is only queued when asked
 * for, and is filled in when a ScreenReader delivers a drawn frame; with no reader alive, such
 * reads and writes to the cache are refused.
 */
#include "engine/render/picture_pixels.h"

#include <system_error>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/game.h"

namespace engine {
namespace {

// Holding the sheet by shared pointer keeps it alive until the frame arrives, even if the picture
// that asked is gone.
struct ScreenRead {
  std::shared_ptr<PixelSheet> into;
  int x, y;
};

// Only the main thread reads or writes these.
int readersAlive = 0;
std::vector<ScreenRead> readsWaiting;
bool toldNothingDraws = false;

// One flag serves all callers, so whichever message comes first silences the others.
void SayOnceThatNothingDraws(std::string_view what) {
  if (std::exchange(toldNothingDraws, true)) return;
  LogDebug("nothing draws the game, so {}", what);
}

// Divides the alpha back out, rounding to nearest: a channel of 64 at alpha 128 gives (16320 + 64)
// / 128 = 128. The cap at 255 catches a channel greater than its alpha, which would not fit a
// byte.
Rgba Straight(platform::Pixel pixel) {
  if (pixel.a == 0) return {};
  const auto undo = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
  };
  return {undo(pixel.r), undo(pixel.g), undo(pixel.b), pixel.a};
}

platform::Pixel Premultiplied(Rgba colour) {
  const auto times = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>((channel * colour.a + 127) / 255);
  };
  return {times(colour.r), times(colour.g), times(colour.b), colour.a};
}

}  // namespace

// Negative sizes count as 0, and the product is taken in std::size_t so that large sides do not
// overflow an int.
PixelPicture::PixelPicture(int width, int height, Rgba fill)
    : sheet_(std::make_shared<PixelSheet>(PixelSheet{
          std::max(width, 0), std::max(height, 0),
          std::vector<Rgba>(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0),
                            fill)})) {}

PixelPicture PixelPicture::CopyOf(const Picture& picture) {
  if (!picture) return {};
  const PictureInfo& info = *picture.info();
  if (info.pixels) {
    PixelPicture source;
    // The cast drops const only so that Get can be used; nothing is written through `source`.
    source.sheet_ = std::const_pointer_cast<PixelSheet>(info.pixels);
    PixelPicture copy(info.area.width, info.area.height);
    for (int y = 0; y < copy.Height(); ++y) {
      for (int x = 0; x < copy.Width(); ++x) {
        copy.sheet_->pixels[y * copy.Width() + x] = source.Get(info.area.x + x, info.area.y + y);
      }
    }
    return copy;
  }
  const auto bitmap = info.fileBytes.empty()
                          ? platform::LoadBitmap(Game::Current().assets.folder() / "pictures" /
                                                 (info.name + ".png"))
                          : platform::DecodeBitmap(info.fileBytes);
  if (!bitmap) {
    LogWarning("the pixels of \"{}\" cannot be read", info.name);
    return {};
  }
  PixelPicture copy(bitmap->width, bitmap->height);
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      copy.sheet_->pixels[y * bitmap->width + x] =
          Straight(bitmap->pixels[(bitmap->height - 1 - y) * bitmap->width + x]);
    }
  }
  return copy;
}

Rgba PixelPicture::Get(int x, int y) const {
  return Contains(x, y) ? sheet_->pixels[y * sheet_->width + x] : Rgba{};
}

void PixelPicture::Set(int x, int y, Rgba colour) {
  if (!Contains(x, y)) {
    if (sheet_ && !std::exchange(sheet_->toldOfStrayWrite, true)) {
      LogDebug("a write at ({}, {}) outside a picture of {} x {} is ignored, as are any more", x, y,
               Width(), Height());
    }
    return;
  }
  Rgba& pixel = sheet_->pixels[y * sheet_->width + x];
  // Writing the colour already there does not count as a change.
  if (pixel == colour) return;
  pixel = colour;
  Changed();
}

std::span<const Rgba> PixelPicture::Pixels() const {
  return sheet_ ? std::span<const Rgba>(sheet_->pixels) : std::span<const Rgba>();
}

void PixelPicture::SetPixels(std::span<const Rgba> pixels) {
  if (pixels.size() != Pixels().size()) {
    LogDebug("{} pixels do not fit a picture of {} x {}, and are ignored", pixels.size(), Width(),
             Height());
    return;
  }
  std::ranges::copy(pixels, sheet_->pixels.begin());
  Changed();
}

Picture PixelPicture::MakePicture(PixelRect area, Vec2 pivot, float pixelsPerUnit) const {
  const PixelRect whole{0, 0, Width(), Height()};
  const PixelRect within{std::clamp(area.x, 0, whole.width), std::clamp(area.y, 0, whole.height), 0,
                         0};
  // The size is cut to what remains past the clamped corner: in a sheet 10 wide, an area at x 8 of
  // width 5 keeps a width of 2.
  const PixelRect clipped{within.x, within.y, std::clamp(area.width, 0, whole.width - within.x),
                          std::clamp(area.height, 0, whole.height - within.y)};
  if (!sheet_ || clipped.width == 0 || clipped.height == 0 || pixelsPerUnit <= 0) {
    LogDebug("no picture is made of an empty part of pixels");
    return {};
  }
  Picture picture;
  // The picture shares the sheet instead of copying it, so later writes to the pixels reach the
  // pictures made from it.
  picture.info_ = std::make_shared<PictureInfo>(
      PictureInfo{.name = "",
                  .size = Vec2(clipped.width, clipped.height) / pixelsPerUnit,
                  .pivot = pivot,
                  .pixels = sheet_,
                  .area = clipped});
  return picture;
}

// The area must lie within the sheet, as nothing is clipped here. Rows are taken from the area's
// top down, to put the top row first.
platform::Bitmap ToBitmap(const PixelSheet& sheet, PixelRect area, bool premultiplied) {
  platform::Bitmap bitmap{area.width, area.height, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
  for (int row = area.y + area.height - 1; row >= area.y; --row) {
    const Rgba* line = sheet.pixels.data() + static_cast<std::size_t>(row) * sheet.width;
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Rgba colour = line[x];
      bitmap.pixels.push_back(premultiplied
                                  ? Premultiplied(colour)
                                  : platform::Pixel{colour.r, colour.g, colour.b, colour.a});
    }
  }
  return bitmap;
}

// The screen's lower left corner will land at (x, y) of the sheet. The pixels stay as they are
// until the next delivery.
void ReadScreenInto(const PixelPicture& into, int x, int y) {
  if (!into) return;
  if (readersAlive == 0) return SayOnceThatNothingDraws("the screen cannot be read");
  readsWaiting.push_back({into.sheet(), x, y});
}

std::filesystem::path TemporaryCacheFolder() {
  const std::filesystem::path& data = DataFolder();
  std::filesystem::path folder =
      data.empty() ? std::filesystem::temp_directory_path() / "patchwell-cache" : data / "cache";
  std::error_code failed;
  // Given an error code, this does not throw; the path is returned whether or not the folder could
  // be made.
  std::filesystem::create_directories(folder, failed);
  return folder;
}

std::optional<std::filesystem::path> SaveToCache(const PixelPicture& picture,
                                                 std::string_view fileName) {
  if (readersAlive == 0) {
    SayOnceThatNothingDraws(fmt::format("\"{}\" is not written", fileName));
    return std::nullopt;
  }
  const auto file = TemporaryCacheFolder() / fileName;
  LogDebug("writing {}", file.string());
  // The empty picture is tested first, since the call after it dereferences the sheet.
  if (!picture ||
      !platform::SavePng(
          ToBitmap(*picture.sheet(), {0, 0, picture.Width(), picture.Height()}, false), file)) {
    LogWarning("\"{}\" cannot be written", file.string());
    return std::nullopt;
  }
  return file;
}

ScreenReader::ScreenReader() { ++readersAlive; }
ScreenReader::~ScreenReader() {
  // With the last reader gone, the waiting reads are dropped, and with them their hold on the
  // sheets.
  if (--readersAlive == 0) readsWaiting.clear();
}

bool ScreenReader::Wanted() const { return !readsWaiting.empty(); }

void ScreenReader::Deliver(const platform::Bitmap& drawn) {
  const int width = static_cast<int>(kScreenSize.x), height = static_cast<int>(kScreenSize.y);
  // An empty frame drops the waiting reads and leaves their sheets untouched.
  if (drawn.width <= 0 || drawn.height <= 0) return readsWaiting.clear();
  for (const ScreenRead& read : std::exchange(readsWaiting, {})) {
    PixelSheet& sheet = *read.into;
    // Starting at -read.y skips the screen rows that would fall below the sheet: with read.y at
    // -3, screen row 3 fills sheet row 0. Columns work alike.
    for (int y = std::max(0, -read.y); y < height && read.y + y < sheet.height; ++y) {
      // Takes the nearest row at or below y's place in the frame, counted from the bottom: for a
      // screen 600 high drawn 1200 high, y 10 reads row 1199 - 20 = 1179.
      const int drawnRow = drawn.height - 1 - y * drawn.height / height;
      for (int x = std::max(0, -read.x); x < width && read.x + x < sheet.width; ++x) {
        const platform::Pixel pixel =
            drawn.pixels[drawnRow * drawn.width + x * drawn.width / width];
        sheet.pixels[(read.y + y) * sheet.width + read.x + x] = Straight(pixel);
      }
    }
    // The loop writes past Set, so the version is raised here, once for the whole read.
    ++sheet.version;
  }
}

}  // namespace engine
