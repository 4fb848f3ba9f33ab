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
constexpr int kLargeBlockBytes = 512 * 1024;

void InitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Left to adapt, the allocator keeps freed bitmaps in each decoding thread's own heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  });
}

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
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2) {
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    if (marker < 0xffc4 || marker == 0xffff) return 0;
  }
  return 0;
}

void Premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  const auto scaled = [&](int channel) {
    return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
  };
  pixel =
      pixel.a == 0 ? Pixel{} : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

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
  if (side == 0 || side > kLargestForeignSide) return std::nullopt;
  InitDecoders();
  SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
  return TakeSurface(IMG_Load_RW(stream, SDL_TRUE));
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  InitDecoders();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

namespace {

// Each pixel of `to` as the mean of the stretch of `from` it covers, `from` laid over `to` end to
// end: an odd size spreads over one more pixel, so that the edges stay where they were.
struct Cover {
  int first;
  std::vector<float> weights;
};

std::vector<Cover> Covers(int from, int to) {
  std::vector<Cover> covers(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = (i + 1) * step;
    Cover& cover = covers[static_cast<std::size_t>(i)];
    cover.first = static_cast<int>(start);
    for (int p = cover.first; p < from && p < end; ++p) {
      const double overlap = std::min<double>(p + 1, end) - std::max<double>(p, start);
      cover.weights.push_back(static_cast<float>(overlap / step));
    }
  }
  return covers;
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
  const int width = std::max(bitmap.width / 2, 1), height = std::max(bitmap.height / 2, 1);
  const std::vector<Cover> across = Covers(bitmap.width, width),
                           down = Covers(bitmap.height, height);
  // Across first, into rows of the new width, then down.
  std::vector<std::array<float, 4>> rows(static_cast<std::size_t>(width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
    for (int x = 0; x < width; ++x) {
      std::array<float, 4> sum{};
      const Cover& cover = across[static_cast<std::size_t>(x)];
      for (std::size_t k = 0; k < cover.weights.size(); ++k) {
        const Pixel& p = row[cover.first + static_cast<int>(k)];
        const float w = cover.weights[k];
        sum[0] += w * p.r, sum[1] += w * p.g, sum[2] += w * p.b, sum[3] += w * p.a;
      }
      rows[static_cast<std::size_t>(y) * width + x] = sum;
    }
  }
  Bitmap half{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const Cover& cover = down[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      std::array<float, 4> sum{};
      for (std::size_t k = 0; k < cover.weights.size(); ++k) {
        const auto& p =
            rows[static_cast<std::size_t>(cover.first + static_cast<int>(k)) * width + x];
        for (int c = 0; c < 4; ++c) sum[c] += cover.weights[k] * p[c];
      }
      const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
      };
      half.pixels[static_cast<std::size_t>(y) * width + x] = {byte(sum[0]), byte(sum[1]),
                                                              byte(sum[2]), byte(sum[3])};
    }
  }
  return half;
}

}  // namespace platform
