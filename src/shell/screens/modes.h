#pragma once

#include "shell/keys.h"

namespace shell {

enum class Mode { Heart, Eye, Dentist, Care, Jump, Tunnel, HeartLine, GeneralHospital, Foot };

struct ModeInfo {
  std::string_view key;  // holds 1 once the mode is bought
  std::string_view scene;
  int priceEntry;
};

// In the order of Mode. The three mini-games share one price.
inline constexpr std::array<ModeInfo, 9> kModes{{
    {MyConstants::MODE_1_UNLOCK, "GPSelectionScreen", 0},
    {MyConstants::MODE_2_UNLOCK, "_SelectionScreen", 1},
    {MyConstants::MODE_3_UNLOCK, "SelectionScreen_Dentist", 2},
    {MyConstants::MODE_4_UNLOCK, "Gameplay_Hyper", 3},
    {MyConstants::MODE_5_UNLOCK, "Main", 4},
    {MyConstants::MODE_6_UNLOCK, "Tunnel", 4},
    {MyConstants::MODE_7_UNLOCK, "HeartLine", 4},
    {MyConstants::MODE_8_UNLOCK, "SelectionScene_GenralHospital", 7},
    {MyConstants::MODE_9_UNLOCK, "SelectionScene_FootSurgery", 8},
}};

// The heart clinic is free, since the wallet starts empty.
inline constexpr std::array _coinRequired{0, 200, 300, 200, 100, 100, 100, 400, 500};

inline const ModeInfo& InfoOf(Mode mode) { return kModes[static_cast<int>(mode)]; }
inline int PriceOf(Mode mode) { return _coinRequired[InfoOf(mode).priceEntry]; }
inline bool IsBought(Mode mode) { return MyUtils::GetBool(InfoOf(mode).key); }
// A mode that is not in the game yet shows its card, but is not for sale.
inline bool IsBuilt(Mode mode) { return SceneExists(InfoOf(mode).scene); }

}  // namespace shell
