#pragma once

#include "shell/level_ladder.h"

// The stored switches that open the levels. Level 2's key is named after the level that earns it.
namespace dentist::MyConstants_Dentist {

inline constexpr std::string_view LEVEL_2_UNLOCK = "level_1_unlock_Dentist";
inline constexpr std::string_view LEVEL_3_UNLOCK = "level_3_unlock_Dentist";
inline constexpr std::string_view LEVEL_4_UNLOCK = "level_4_unlock_Dentist";
inline constexpr std::string_view LEVEL_5_UNLOCK = "level_5_unlock_Dentist";
inline constexpr std::string_view LEVEL_6_UNLOCK = "level_6_unlock_Dentist";
inline constexpr std::string_view LEVEL_7_UNLOCK = "level_7_unlock_Dentist";
inline constexpr std::string_view LEVEL_8_UNLOCK = "level_8_unlock_Dentist";
inline constexpr std::array kLevelKeys{LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK,
                                       LEVEL_5_UNLOCK, LEVEL_6_UNLOCK, LEVEL_7_UNLOCK,
                                       LEVEL_8_UNLOCK};

}  // namespace dentist::MyConstants_Dentist

namespace dentist {

struct Constants_Dentist {
  // The level being played: 1 is the check-up, and 2 to 8 are the treatments.
  static inline int GP_NO = 1;
};

inline constexpr int kLevelCount = 8;
inline constexpr shell::LevelLadder kLevels{"LevelProgression_Dentist",
                                            MyConstants_Dentist::kLevelKeys};
// Which of the kit's children sits in the chair.
inline constexpr int kPatient = 4;

inline constexpr const char* kSelectionScene = "SelectionScreen_Dentist";
inline constexpr const char* kCheckUpScene = "GameplayCommon_Dentist";
inline constexpr const char* kTreatmentScene = "GameplayMain_Dentist";

}  // namespace dentist
