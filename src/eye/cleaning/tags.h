#pragma once

#include <string_view>

// How the cleaning's tools and targets know each other.
namespace eye::tag {

inline constexpr std::string_view kTweezer = "Tweezer";
inline constexpr std::string_view kLaser = "Laser";
inline constexpr std::string_view kShower = "Shower";
inline constexpr std::string_view kTissue = "Tissue";
inline constexpr std::string_view kBug1 = "TweezerBug1";
inline constexpr std::string_view kBug2 = "TweezerBug2";
inline constexpr std::string_view kLaserDirt = "LaserDirt";
inline constexpr std::string_view kShowerDirt = "ShowerDirt";

}  // namespace eye::tag
