#pragma once

#include "heart/common/scenes/tool_tray.h"
#include "heart/selection_angina/tools/check_up_tool.h"
#include "kit/kit.h"
#include "shell/popups/level_complete_popup.h"

namespace heart {

// Places on the patient in bed.
inline const Vec2 kMouth = kit::kPillow + kit::kMouth;
inline const Vec2 kNoseAndMouth = kMouth + Vec2{0, 12};
inline const Vec2 kChest = kit::kPillow + kit::kChest;
inline const Vec2 kUpperArm = kit::kPillow + kit::kUpperArm;
inline const Vec2 kForearm = kit::kPillow + kit::kForearm;

// The ward, the patient and an empty tray: what every check-up level starts from.
struct CheckUpRoom {
  int patient;
  kit::PatientFace& face;
  Node& ache;       // throbs on the chest until the patient is cured, and smiles then
  Node& onPatient;  // layers, from the back: targets and rings,
  Node& machines;   // then machines and close-ups, all under the tool in the hand,
  Node& popups;     // and then what covers the whole screen
  SP_Manager& manager;
  shell::LevelCompletePopup& levelComplete;
};

CheckUpRoom BuildCheckUpRoom(Scene& scene, int patient);

// The sequencer's ring number `index`.
void AddRing(const CheckUpRoom& room, int index, Vec2 place, float radius = 52);
// A hand that shows that `tapped` is to be tapped.
Node& AddTapHint(Node& tapped, std::string name);
// Smiles, and the heart on her shirt is mended.
void CureOn(Event& event, const CheckUpRoom& room);
void WinceOn(Event& event, const CheckUpRoom& room);

// A hidden, see-through picture of the tool as it will sit on its target.
Node& AddGhost(Node& target, const ToolLook& look, Landing landing);

}  // namespace heart
