#include "kit/palette.h"

namespace kit {
namespace {

struct Swatch {
  const char* name;
  std::uint32_t fill, outline;
};

// In the order of Hue, and the same as the style sheet in assets/kit/_parts.svg.
constexpr std::array<Swatch, 9> kSwatches{{
    {"blue", 0x4db5f5, 0x1d6aa3},
    {"green", 0x6fd673, 0x2f8f46},
    {"red", 0xff5d6c, 0xb02a44},
    {"gold", 0xffc62e, 0xbf7f0c},
    {"purple", 0xa08cf5, 0x5f52b8},
    {"pink", 0xff8fb3, 0xc65a7e},
    {"teal", 0x4fd1bd, 0x2a8f86},
    {"orange", 0xff9c47, 0xc2601a},
    {"grey", 0xb4c1cf, 0x6b7c90},
}};

const Swatch& SwatchOf(Hue hue) { return kSwatches.at(static_cast<std::size_t>(hue)); }

}  // namespace

Color FillOf(Hue hue) { return Color::Hex(SwatchOf(hue).fill); }
Color OutlineOf(Hue hue) { return Color::Hex(SwatchOf(hue).outline); }

Picture InHue(std::string_view shape, Hue hue) {
  return fmt::format("kit/{}_{}", shape, SwatchOf(hue).name);
}

}  // namespace kit
