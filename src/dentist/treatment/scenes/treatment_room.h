#pragma once

#include "dentist/common/scenes/tool_builder.h"
#include "dentist/treatment/scenes/mouth.h"
#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// Places on the tray, which is the same for every bar. A resting tool fits 130 x 170.
inline constexpr float kTrayY = -530;
inline constexpr Vec2 kLeftOfTwo{-96, kTrayY}, kRightOfTwo{96, kTrayY};
inline constexpr Vec2 kLeftOfThree{-146, kTrayY}, kMiddleOfThree{0, kTrayY},
    kRightOfThree{146, kTrayY};
// Beside the tray, for the tools that can be used at any time.
inline constexpr Vec2 kLeftOfTray{-300, kTrayY}, kRightOfTray{300, kTrayY};
// Where a dish that slides in comes to rest, beside the chin.
inline constexpr Vec2 kDishHolder{0, -404}, kDishPlace = kDishHolder + Vec2{-246, 46};

// What the stations of a treatment build on. The layers are listed from back to front, and all of
// them share the canvas's frame.
struct TreatmentRoom {
  GameplayMainManager& manager;
  Mouth mouth;
  Node& troubles;   // on the teeth
  Node& hints;      // rings round the targets
  Node& sideTrays;  // dishes that slide in
  Node& freeTools;  // suction and oxygen; the four bars come next
  Node& work;       // every tool's moveableParent
  Node& effects;    // sparkles and guiding hands
  Node& popups;
};

TreatmentRoom AddTreatmentRoom(Node& canvas);

// The hidden group for what tool `index` treats. The manager shows it with the tool.
Node& AddTroubles(const TreatmentRoom& room, int index);
// A hidden group with a ring round each place, to be a tool's hint.
Node& AddRings(const TreatmentRoom& room, const std::vector<Vec2>& places, float radius = 52);
// A dish off the left of the screen, which slides in when its tweener is enabled.
Node& AddDish(const TreatmentRoom& room, std::string name);

// Tools 0 to 4 lie on the first bar, 5 to 8 on the second, 9 to 12 on the third, 13 on the last.
Node& BarOf(const TreatmentRoom& room, int index);
// Makes a tool known to the manager, which shows it, and has the patient smile at its work.
void EnlistTool(const TreatmentRoom& room, TreatmentTool& tool, Vec2 place);

template <class Tool>
Tool& AddTrayTool(const TreatmentRoom& room, Vec2 place, const ToolLook& look) {
  Tool& tool = AddDragTool<Tool>(room.work, place, look);
  EnlistTool(room, tool, place);
  return tool;
}

// Shows a mood for a while whenever the event is raised.
void ReactTo(Event& event, const TreatmentRoom& room, kit::Mood mood, float seconds = 1.5f);

}  // namespace dentist
