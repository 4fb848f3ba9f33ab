#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace platform {

struct Pixel {
  std::uint8_t r, g, b, a;
};

// Rows run from the top down, and alpha is premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Both are safe on any thread. Bytes may come from anywhere: only a PNG or JPEG of a modest size
// is decoded.
std::optional<Bitmap> LoadBitmap(const std::filesystem::path& file);
std::optional<Bitmap> DecodeBitmap(std::string_view fileBytes);
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

// Half as wide and half as high, but at least one pixel each way, each pixel the mean of the up to
// four it covers: the picture's next mipmap.
Bitmap Halved(const Bitmap& bitmap);

// Frees the surface, which may be null.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

}  // namespace platform
