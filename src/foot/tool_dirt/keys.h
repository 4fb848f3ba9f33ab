#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

// The stored keys of the tool-and-dirt levels.
struct Constants {
  static constexpr const char* KEY_BGSOUND = "BGSound_Key";
  static constexpr const char* KEY_SFX_SOUND = "SFXSound_Key";
  static constexpr const char* KEY_APP_IS_LAUNCHED_FIRST_TIME = "FirstTimeLaunch_Key";
  static constexpr const char* LEVEL = "LevelSelection";
  static constexpr const char* SELECTED = "SELECTED";
  static constexpr const char* Character = "Character";
  static constexpr const char* RATE_APP_URL = "";
  static constexpr const char* MORE_APP_URL = "";
  static constexpr const char* PRIVACY_POLICY = "";
};

// The stored settings, with booleans kept as 1 and 0.
struct Prefs {
  static void SetInt(std::string_view key, int value) { settings::SetInt(key, value); }
  static int GetInt(std::string_view key) { return settings::GetInt(key); }
  static void SetString(std::string_view key, std::string_view value) {
    settings::SetString(key, value);
  }
  static std::string GetString(std::string_view key) { return settings::GetString(key); }
  static void SetFloat(std::string_view key, float value) { settings::SetFloat(key, value); }
  static float GetFloat(std::string_view key) { return settings::GetFloat(key); }
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  static bool GetBool(std::string_view key) { return GetInt(key) == 1; }
};

// The progress mark of a level: "Surgery" and its number.
inline std::string SurgeryKey(int level) { return "Surgery" + std::to_string(level); }

// The level scenes, in the order of their buttons, 5 to 12.
inline constexpr std::array<const char*, 8> kLevelScenes{
    "1-GermsGameplay",      "2-FingerBreakGameplay", "3-PhoraGameplay", "4-KanchGameplay",
    "5-ThumbBreakGameplay", "6-PedicureGameplay",    "7-PinGameplay",   "8-BoneBreakGameplay"};
inline constexpr int kFirstLevel = 5;
// Where the levels played one after another go between two levels, and after the last.
inline constexpr const char* kChainSelection = "_MainSelection";
inline constexpr const char* kChainMain = "_Main";

}  // namespace foot::tool_dirt
