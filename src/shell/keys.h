#pragma once

#include "engine/engine.h"

// The names of the stored settings that the hub shares with the modes.
namespace shell::MyConstants {

inline constexpr std::string_view OWN_ADS_PREF = "ownads";
inline constexpr std::string_view KEY_SOUND = "keysound";  // the music switch
inline constexpr std::string_view SFX_KEY_SOUND = "SfxKeySound";
inline constexpr std::string_view KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
inline constexpr std::string_view SELECTED_CHARACTER = "SelectedCharacter";
inline constexpr std::string_view RATE_CLICKED = "RateClicked";
inline constexpr std::string_view TotalCoins = "TotalCoins";

// The heart clinic's. Level 2's key is named after the level that earns it.
inline constexpr std::string_view LEVEL_2_UNLOCK = "level_1_unlock";
inline constexpr std::string_view LEVEL_3_UNLOCK = "level_3_unlock";
inline constexpr std::string_view LEVEL_4_UNLOCK = "level_4_unlock";
inline constexpr std::string_view LEVEL_5_UNLOCK = "level_5_unlock";
inline constexpr std::string_view LEVEL_6_UNLOCK = "level_6_unlock";
inline constexpr std::string_view LEVEL_7_UNLOCK = "level_7_unlock";
inline constexpr std::string_view LEVEL_8_UNLOCK = "level_8_unlock";

inline constexpr std::string_view CHAR_1_UNLOCK = "char_unlock_1";
inline constexpr std::string_view CHAR_2_UNLOCK = "char_unlock_2";
inline constexpr std::string_view CHAR_3_UNLOCK = "char_unlock_3";
inline constexpr std::string_view CHAR_4_UNLOCK = "char_unlock_4";
inline constexpr std::string_view CHAR_5_UNLOCK = "char_unlock_5";

inline constexpr std::string_view MODE_1_UNLOCK = "MODE_1_unlock";
inline constexpr std::string_view MODE_2_UNLOCK = "MODE_2_unlock";
inline constexpr std::string_view MODE_3_UNLOCK = "MODE_3_unlock";
inline constexpr std::string_view MODE_4_UNLOCK = "MODE_4_unlock";
inline constexpr std::string_view MODE_5_UNLOCK = "MODE_5_unlock";
inline constexpr std::string_view MODE_6_UNLOCK = "MODE_6_unlock";
inline constexpr std::string_view MODE_7_UNLOCK = "MODE_7_unlock";
inline constexpr std::string_view MODE_8_UNLOCK = "MODE_8_unlock";
inline constexpr std::string_view MODE_9_UNLOCK = "MODE_9_unlock";

// Seconds that a dentist's tool takes back to its place, in the check-up and in a treatment.
inline constexpr float moveBackSpeed = 0.2f;
inline constexpr float moveBackSpeedMain = 0.2f;

}  // namespace shell::MyConstants

// A missing key reads as 0, the empty text or false.
namespace shell::MyUtils {

using settings::GetInt;
using settings::GetString;
using settings::SetInt;
using settings::SetString;

inline bool GetBool(std::string_view key) { return GetInt(key) == 1; }
inline void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

}  // namespace shell::MyUtils
