#pragma once

#include "engine/engine.h"

namespace kit {

// Buttons, cards, ribbons and bars come in each of these.
enum class Hue { Blue, Green, Red, Gold, Purple, Pink, Teal, Orange, Grey };

inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kInk = Color::Hex(0x33425b);
inline constexpr Color kPanelInk = Color::Hex(0x6b4a22);
inline constexpr Color kCoinInk = Color::Hex(0x8a5a08);

Color FillOf(Hue hue);
Color OutlineOf(Hue hue);
// The picture "kit/<shape>_<hue>": "round", "wide", "card", "ribbon" or "bar".
Picture InHue(std::string_view shape, Hue hue);

}  // namespace kit
