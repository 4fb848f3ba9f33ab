#pragma once

#include "shell/keys.h"
#include "shell/level_ladder.h"

namespace foot {

inline constexpr int kLevelCount = 12;

inline constexpr const char* kSelectionScene = "SelectionScene_FootSurgery";
inline constexpr const char* kSplashScene = "Splash_FootSurgery";
inline constexpr const char* kMainMenuScene = "MainMenu_FootSurgery";

// The scene that each level button loads, level 1 first.
inline constexpr std::array<const char*, kLevelCount> kLevelScenes{
    "Gameplay1_FootSurgery", "Gameplay2_FootSurgery", "Gameplay3_FootSurgery",
    "Gameplay4_FootSurgery", "1-GermsGameplay",       "2-FingerBreakGameplay",
    "3-PhoraGameplay",       "4-KanchGameplay",       "5-ThumbBreakGameplay",
    "6-PedicureGameplay",    "7-PinGameplay",         "8-BoneBreakGameplay"};
// Level 3 goes on from its x-ray to this scene.
inline constexpr const char* kBoneSurgeryScene = "Gameplay3 (1)_FootSurgery";

// The names of the clinic's stored settings. Level 1 has no key and is always open.
namespace MyConstants_FootSurgery {

inline constexpr std::string_view LEVEL_2_UNLOCK = "level_2_unlock_Foot";
inline constexpr std::string_view LEVEL_3_UNLOCK = "level_3_unlock_Foot";
inline constexpr std::string_view LEVEL_4_UNLOCK = "level_4_unlock_Foot";
inline constexpr std::string_view LEVEL_5_UNLOCK = "level_5_unlock_Foot";
inline constexpr std::string_view LEVEL_6_UNLOCK = "level_6_unlock_Foot";
inline constexpr std::string_view LEVEL_7_UNLOCK = "level_7_unlock_Foot";
inline constexpr std::string_view LEVEL_8_UNLOCK = "level_8_unlock_Foot";
inline constexpr std::string_view LEVEL_9_UNLOCK = "level_9_unlock_Foot";
inline constexpr std::string_view LEVEL_10_UNLOCK = "level_10_unlock_Foot";
inline constexpr std::string_view LEVEL_11_UNLOCK = "level_11_unlock_Foot";
inline constexpr std::string_view LEVEL_12_UNLOCK = "level_12_unlock_Foot";
inline constexpr std::array kLevelKeys{LEVEL_2_UNLOCK,  LEVEL_3_UNLOCK, LEVEL_4_UNLOCK,
                                       LEVEL_5_UNLOCK,  LEVEL_6_UNLOCK, LEVEL_7_UNLOCK,
                                       LEVEL_8_UNLOCK,  LEVEL_9_UNLOCK, LEVEL_10_UNLOCK,
                                       LEVEL_11_UNLOCK, LEVEL_12_UNLOCK};

// 1 pauses the clinic's music; 0 or none lets it play.
inline constexpr std::string_view SOUND = "Sound";
inline constexpr std::string_view FIRST_LAUNCH = "FirstLaunch";
inline constexpr std::string_view LEVELS_PLAYED = "LevelsPlayed";

}  // namespace MyConstants_FootSurgery

namespace MyUtils = shell::MyUtils;

// The progress mark of a level: 1 once it has been reached. It opens nothing by itself.
inline std::string SurgeryMark(int level) { return fmt::format("Surgery{}", level); }
inline bool IsMarked(int level) { return MyUtils::GetInt(SurgeryMark(level)) == 1; }
inline void Mark(int level) { MyUtils::SetInt(SurgeryMark(level), 1); }

inline constexpr shell::LevelLadder kLevels{"LevelProgression",
                                            MyConstants_FootSurgery::kLevelKeys};

}  // namespace foot
