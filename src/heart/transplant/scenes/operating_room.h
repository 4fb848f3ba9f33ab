#pragma once

#include "heart/common/scenes/tool_tray.h"
#include "heart/transplant/chest_opening.h"
#include "heart/transplant/heart_animation.h"
#include "heart/transplant/hs_tools.h"
#include "kit/kit.h"

namespace heart {

// Places on the chest are in its own units, from the middle of the incision.
inline constexpr float kChestScale = 0.8f;
inline constexpr float kIncisionTop = 287;
inline constexpr Vec2 kInjectionPlace{-375, 175};
inline constexpr Vec2 kHeartPlace{0, -45};
// Where the heart's four vessels join it.
inline constexpr std::array<Vec2, 4> kVesselJoints{{{-88, 95}, {0, 140}, {92, 95}, {-80, -200}}};

// How far the operation has come when a level begins.
enum class Chest {
  Whole,       // and the patient is awake
  Slit,        // cut, but not spread
  HeartBared,  // spread, with the membranes and lungs drawn aside
};

struct Organs {
  Heart_Animation& heart;
  Node& leftLung;
  Node& rightLung;
  Node& leftMembrane;
  Node& rightMembrane;
};

// The patient on the table, an empty tray, and everything that lies over a level.
struct OperatingRoom {
  Node& canvas;
  kit::PatientFace& face;
  Node& dream;  // floats over a sleeping patient
  ChestOpening& opening;
  Organs organs;
  Node& trays;     // layers, from the back: in canvas units, under a tool that works on the chest;
  Node& inChest;   // over the organs, seen only through the opening;
  Node& onChest;   // targets, marks and the tools that have landed on them;
  Node& machines;  // in canvas units, over the tools and under the pointing hand;
  Node& closeUps;  // what covers the room, under the bar, the warning and the buttons
  HS_Tools& manager;
};

// For the patient that Constans::CHAR_NO names.
OperatingRoom BuildOperatingRoom(Scene& scene, Chest chest = Chest::HeartBared);

// The countdown, out of sight, with its time-up panel and the game-over popup.
void AddTimer(const OperatingRoom& room);

}  // namespace heart
