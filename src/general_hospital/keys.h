#pragma once

#include "shell/keys.h"

namespace general_hospital {

inline constexpr int kLevelCount = 8;

inline constexpr const char* kSelectionScene = "SelectionScene_GenralHospital";
// In the order of the selection screen's buttons.
inline constexpr std::array<const char*, kLevelCount> kLevelScenes{
    "Hospital_Head", "Hospital_Eye",    "Hospital_Lip",  "Hospital_Shoulder",
    "Hospital_Arm",  "Hospital_Finger", "Hospital_Knee", "Hospital_Ear"};
// Standing alone, before the title; the hub enters at the selection.
inline constexpr const char* kStartingScene = "Hospital_Starting";
inline constexpr const char* kTitleScene = "Hospital_Title";

// The stored keys that open the levels. Level 2's carries the number 1, the others their own.
namespace MyConstants_Genral {

inline constexpr std::string_view LEVEL_2_UNLOCK = "Genrallevel_1_unlock";
inline constexpr std::string_view LEVEL_3_UNLOCK = "Genrallevel_3_unlock";
inline constexpr std::string_view LEVEL_4_UNLOCK = "Genrallevel_4_unlock";
inline constexpr std::string_view LEVEL_5_UNLOCK = "Genrallevel_5_unlock";
inline constexpr std::string_view LEVEL_6_UNLOCK = "Genrallevel_6_unlock";
inline constexpr std::string_view LEVEL_7_UNLOCK = "Genrallevel_7_unlock";
inline constexpr std::string_view LEVEL_8_UNLOCK = "Genrallevel_8_unlock";
inline constexpr std::array kLevelKeys{LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK,
                                       LEVEL_5_UNLOCK, LEVEL_6_UNLOCK, LEVEL_7_UNLOCK,
                                       LEVEL_8_UNLOCK};

// 1 means the music is off.
inline constexpr std::string_view MUSIC = "Music";
// 1 while the settings strip was last left open.
inline constexpr std::string_view SETTING = "Setting";

}  // namespace MyConstants_Genral

namespace MyUtils = shell::MyUtils;

inline bool IsHospitalScene(std::string_view name) {
  return name == kSelectionScene || name == kStartingScene || name == kTitleScene ||
         std::ranges::find(kLevelScenes, name) != kLevelScenes.end();
}

}  // namespace general_hospital
