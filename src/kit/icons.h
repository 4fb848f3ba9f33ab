/*
 * Gives each button icon a constant holding its picture path, so code that makes a button, such as
 * LevelCompletePanel, names a constant and a misspelling fails to compile. The namespace of their
 * own keeps short names like kLeft and kNext apart from the rest of kit.
 */
#pragma once

// White pictures for buttons.
namespace kit::icon {

// These point at string literals, so they stay valid for the whole run and may be kept without
// copying. Comparing two with == compares addresses, not letters.
inline constexpr const char* kBack = "kit/icon/back";
inline constexpr const char* kCross = "kit/icon/cross";
inline constexpr const char* kDown = "kit/icon/down";
inline constexpr const char* kGear = "kit/icon/gear";
inline constexpr const char* kGift = "kit/icon/gift";
inline constexpr const char* kHeart = "kit/icon/heart";
inline constexpr const char* kHome = "kit/icon/home";
inline constexpr const char* kLeft = "kit/icon/left";
inline constexpr const char* kMoreGames = "kit/icon/more_games";
inline constexpr const char* kMusicOff = "kit/icon/music_off";
inline constexpr const char* kMusicOn = "kit/icon/music_on";
inline constexpr const char* kNext = "kit/icon/next";
inline constexpr const char* kPause = "kit/icon/pause";
inline constexpr const char* kPlay = "kit/icon/play";
inline constexpr const char* kPlus = "kit/icon/plus";
inline constexpr const char* kPower = "kit/icon/power";
inline constexpr const char* kRetry = "kit/icon/retry";
inline constexpr const char* kRight = "kit/icon/right";
inline constexpr const char* kSoundOff = "kit/icon/sound_off";
inline constexpr const char* kSoundOn = "kit/icon/sound_on";
inline constexpr const char* kStar = "kit/icon/star";
inline constexpr const char* kTick = "kit/icon/tick";
inline constexpr const char* kUp = "kit/icon/up";
inline constexpr const char* kVideo = "kit/icon/video";

}  // namespace kit::icon
