#pragma once

#include "shell/keys.h"
#include "shell/level_ladder.h"

namespace eye {

inline constexpr int kLevelCount = 8;
inline constexpr int kPatientCount = 4;

inline constexpr const char* kSelectionScene = "_SelectionScreen";
inline constexpr const char* kCheckUpScene = "GamePlayCommon";
inline constexpr const char* kAlignmentScene = "GamePlay1";
inline constexpr const char* kFirstEyeScene = "GamePlay2";
inline constexpr const char* kSecondEyeScene = "GamePlay2_Right";
inline constexpr const char* kChartsScene = "GamePlay3";
inline constexpr const char* kGlassesScene = "GamePlay4";

// The clinic's own start screens. The suffix keeps a name apart from another clinic's.
inline constexpr const char* kStartSplashScene = "Splash_Eye";
inline constexpr const char* kLensMenuScene = "MainScreen";
inline constexpr const char* kCarouselScene = "SelectionScreen";
inline constexpr const char* kNurseMenuScene = "Mainmenu_Eye";
inline constexpr const char* kNurseCarouselScene = "SelectionScene_Eye";

// The names of the clinic's stored settings.
namespace MyConstants_Eye {

using shell::MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME;
using shell::MyConstants::KEY_SOUND;
using shell::MyConstants::SELECTED_CHARACTER;
using shell::MyConstants::SFX_KEY_SOUND;

// Set by the check-up, and cleared by the cleaning.
inline constexpr std::string_view EYE_INFECTED = "EyeInfected";

// Level 2's key is named after the level that earns it.
inline constexpr std::string_view LEVEL_2_UNLOCK = "level_1_unlock_Eye";
inline constexpr std::string_view LEVEL_3_UNLOCK = "level_3_unlock_Eye";
inline constexpr std::string_view LEVEL_4_UNLOCK = "level_4_unlock_Eye";
inline constexpr std::string_view LEVEL_5_UNLOCK = "level_5_unlock_Eye";
inline constexpr std::string_view LEVEL_6_UNLOCK = "level_6_unlock_Eye";
inline constexpr std::string_view LEVEL_7_UNLOCK = "level_7_unlock_Eye";
inline constexpr std::string_view LEVEL_8_UNLOCK = "level_8_unlock_Eye";
inline constexpr std::array kLevelKeys{LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK,
                                       LEVEL_5_UNLOCK, LEVEL_6_UNLOCK, LEVEL_7_UNLOCK,
                                       LEVEL_8_UNLOCK};

}  // namespace MyConstants_Eye

namespace MyUtils_Eye = shell::MyUtils;

struct Constants_Eye {
  // The level being played.
  static inline int GP_NO = 1;
};

inline constexpr shell::LevelLadder kLevels{"LevelProgression_Eye", MyConstants_Eye::kLevelKeys};

inline bool IsLevelOpen(int level) { return kLevels.IsOpen(level); }

// 1 to 4. The selection screen always chooses 1.
inline int SelectedCharacter() { return MyUtils_Eye::GetInt(MyConstants_Eye::SELECTED_CHARACTER); }

// The kit's child who plays that character. A number out of range gives the first.
inline int KitPatientFor(int character) {
  constexpr std::array<int, kPatientCount> kCast{3, 1, 2, 4};
  return kCast[character >= 1 && character <= kPatientCount ? character - 1 : 0];
}

}  // namespace eye
