/*
 * Holds the names shared across the game: scenes, the analytics event, settings keys and node
 * tags.
 */
#pragma once

#include <string_view>

namespace jump {

inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kCharacterScene = "_JumpCharacterSelection";
inline constexpr const char* kLevelEvent = "LevelProgression_Jump";

// The same text as GameManager_Jump::levelPref: both name one setting, so they must change
// together.
inline constexpr std::string_view kLevelKey = "CurrentLevel";
inline constexpr std::string_view kHighScoreKey = "HIGHSCORE";
inline constexpr std::string_view kCoinsKey = "COINS";
inline constexpr std::string_view kMusicKey = "MusicPreference";
inline constexpr std::string_view kSoundKey = "SoundPreference";
// Must match DailyRewardController_Jump::NextRewardTimePPK, which reads and writes this setting.
inline constexpr std::string_view kNextRewardTimeKey = "ARCADE_NEXT_DAILY_REWARD_TIME";

// Tags of the world.
inline constexpr const char* kRedPlane = "RedPlane";
inline constexpr const char* kYellowPlane = "YellowPlane";
inline constexpr const char* kCoinTag = "Coin";
inline constexpr const char* kWaterTag = "water";
inline constexpr const char* kPlayerTag = "Player";

}  // namespace jump
