/*
 * Decodes PNG and JPEG pictures into bitmaps of four-byte pixels, writes bitmaps out as PNG, and
 * shrinks them to half size. Both ways of loading end in TakeSurface, which turns SDL's surface
 * into rows without padding and multiplies the colours by their alpha. Halving relies on that: it
 * averages each channel by itself, so a clear pixel must carry no colour into its neighbours. The
 * decoders are set up once, on first use from whichever thread comes first.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <span>

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

namespace platform {
namespace {

constexpr std::uint32_t kLargestForeignSide = 2048;
// Blocks from this size up get a mapping of their own, so freeing one gives its memory back to the
// system. A 512 by 512 bitmap takes 1 MiB and qualifies.
constexpr int kLargeBlockBytes = 512 * 1024;

void InitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Left to adapt, the allocator keeps freed bitmaps in each decoding thread's own heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  });
}

// Bytes 01 02 give 258. The start is clamped because substr throws beyond the end; bytes past the
// end are left out, so a PNG cut off before its sizes yields 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

// Read from the header, since a tiny file can claim a picture that fills all memory. 0 if unknown.
std::uint32_t LongestSide(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xff\xd8")) return 0;
  // Walks the JPEG segments that follow the two opening bytes. A segment's length counts its own
  // two bytes but not the marker's, so one at 2 with length 16 leads to 20. The step is at least
  // 2, so even a length of 0 cannot stall the loop.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    // A frame header: after marker, length and one byte of precision come height, then width, nine
    // bytes in all, which the loop's condition keeps within the data.
    if (marker >= 0xffc0 && marker <= 0xffc2) {
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    if (marker < 0xffc4 || marker == 0xffff) return 0;
  }
  return 0;
}

// Rounds to the nearest: a channel of 200 at alpha 128 becomes 100.
void Premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  const auto scaled = [&](int channel) {
    return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
  };
  pixel =
      pixel.a == 0 ? Pixel{} : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

// Owns the surface from here on and frees it on every path. Null, from a failed load or a failed
// conversion, gives nullopt.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
  // Opaque pictures are widened below: SDL's own conversion takes longer than decoding them does.
  const bool opaque = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
  if (surface && !opaque && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) return std::nullopt;
  const int width = surface->w;
  Bitmap bitmap{width, surface->h, std::vector<Pixel>(width * surface->h)};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are found by pitch, since SDL may pad them beyond the width.
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const std::span row(bitmap.pixels.data() + y * width, width);
    if (opaque) {
      for (Pixel& pixel : row) {
        pixel = {from[0], from[1], from[2], 255};
        from += 3;
      }
    } else {
      std::memcpy(row.data(), from, row.size_bytes());
      std::ranges::for_each(row, Premultiply);
    }
  }
  SDL_FreeSurface(surface);
  return bitmap;
}

std::optional<Bitmap> LoadBitmap(const std::filesystem::path& file) {
  InitDecoders();
  return TakeSurface(IMG_Load(file.c_str()));
}

std::optional<Bitmap> DecodeBitmap(std::string_view fileBytes) {
  const std::uint32_t side = LongestSide(fileBytes);
  // An unknown side counts as too large, so bytes that are neither PNG nor JPEG are refused before
  // decoding. A side of 2048 passes, 2049 does not.
  if (side == 0 || side > kLargestForeignSide) return std::nullopt;
  InitDecoders();
  // The stream reads the caller's bytes in place, so they must last until the load returns;
  // SDL_TRUE makes the load close the stream.
  SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
  return TakeSurface(IMG_Load_RW(stream, SDL_TRUE));
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  InitDecoders();
  // The surface borrows the bitmap's pixels, and freeing it leaves them alone. The cast only
  // satisfies SDL's signature, as saving just reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

namespace {

// Each pixel the mean of the four it covers exactly.
Bitmap HalvedEvenly(const Bitmap& bitmap) {
  const int width = bitmap.width / 2, height = bitmap.height / 2;
  Bitmap half{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const Pixel* top = &bitmap.pixels[static_cast<std::size_t>(2 * y) * bitmap.width];
    const Pixel* bottom = top + bitmap.width;
    Pixel* into = &half.pixels[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      const Pixel a = top[2 * x], b = top[2 * x + 1], c = bottom[2 * x], d = bottom[2 * x + 1];
      // Adding 2 rounds to the nearest: 10, 11, 11 and 11 give 11.
      into[x] = {static_cast<std::uint8_t>((a.r + b.r + c.r + d.r + 2) / 4),
                 static_cast<std::uint8_t>((a.g + b.g + c.g + d.g + 2) / 4),
                 static_cast<std::uint8_t>((a.b + b.b + c.b + d.b + 2) / 4),
                 static_cast<std::uint8_t>((a.a + b.a + c.a + d.a + 2) / 4)};
    }
  }
  return half;
}

// Where each new pixel's middle falls along one side: the two nearest old pixels, and how much of
// the second to take, in 256ths.
struct Tap {
  int first, second, share;
};

// From 5 pixels to 2 the step is 2.5, so the middles fall at 0.75 and 3.25: pixels 0 and 1 with
// share 192, then 3 and 4 with share 64. At the far edge both indices stop at the last pixel.
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  const float step = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    const float at = std::max((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.f);
    const int first = std::min(static_cast<int>(at), from - 1);
    taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                         static_cast<int>((at - static_cast<float>(first)) * 256)};
  }
  return taps;
}

// A share of 0 returns `a` exactly; 100 and 200 at share 192 give 175.
std::uint8_t Between(std::uint8_t a, std::uint8_t b, int share) {
  return static_cast<std::uint8_t>((a * (256 - share) + b * share + 128) >> 8);
}

Pixel Between(const Pixel& a, const Pixel& b, int share) {
  return {Between(a.r, b.r, share), Between(a.g, b.g, share), Between(a.b, b.b, share),
          Between(a.a, b.a, share)};
}

}  // namespace

// A side of 1 stays 1, so a caller halving repeatedly needs its own stopping point.
Bitmap Halved(const Bitmap& bitmap) {
  if (bitmap.width % 2 == 0 && bitmap.height % 2 == 0) return HalvedEvenly(bitmap);
  // An odd side: each new pixel is taken where its middle falls on the old picture, between the
  // nearest two each way, so that the edges stay where they were.
  const int width = std::max(bitmap.width / 2, 1), height = std::max(bitmap.height / 2, 1);
  const std::vector<Tap> across = Taps(bitmap.width, width), down = Taps(bitmap.height, height);
  Bitmap half{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
  // Two row buffers serve the whole picture: the two old rows a new row needs are narrowed into
  // them, then blended downwards.
  std::vector<Pixel> upper(static_cast<std::size_t>(width)), lower(upper.size());
  const auto rowAcross = [&](int y, std::vector<Pixel>& into) {
    const Pixel* row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
    for (int x = 0; x < width; ++x) {
      const Tap& tap = across[static_cast<std::size_t>(x)];
      into[static_cast<std::size_t>(x)] = Between(row[tap.first], row[tap.second], tap.share);
    }
  };
  for (int y = 0; y < height; ++y) {
    const Tap& tap = down[static_cast<std::size_t>(y)];
    rowAcross(tap.first, upper);
    rowAcross(tap.second, lower);
    Pixel* into = &half.pixels[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      into[x] = Between(upper[static_cast<std::size_t>(x)], lower[static_cast<std::size_t>(x)],
                        tap.share);
    }
  }
  return half;
}

}  // namespace platform
