#pragma once

#include "minigames/hyper/game_manager.h"
#include "minigames/hyper/ui_controller.h"

// The pieces the care game's scene is built of.
namespace hyper {

class CameraShaker;

// World pictures are drawn one SVG unit to a screen pixel; the world's root scales them down.
inline constexpr float kArtScale = 0.01f;
// Where the patient lies; it is drawn large, and this fits it between the bar and the bottom of the
// screen.
inline constexpr Vec2 kPatientPlace{0, -150};
inline constexpr float kPatientScale = 0.8f;
// Tools stand this far above the finger, in screen pixels, so that the finger hides nothing.
inline constexpr Vec2 kFingerOffset{0, 90};

inline Picture Art(std::string_view name) { return fmt::format("minigames/hyper/{}", name); }

// The foot's targets and the tool of each kind; fills the manager's records.
void BuildFoot(Node& world, GameManager_Hyper& manager, CameraShaker& shaker);
// The hand and its two tools.
void BuildHand(Node& world, ToolsManager& manager);
// A sparkle that rings as it bursts: where a tool or a target is done.
Node& DoneEffect(Node& world, std::string name);
// A tool's holder at its rest place: it grows in when switched on and shrinks away when done.
Node& Holder(Node& parent, std::string name, Vec2 rest, Tags tags);
// Tools stay below the banner and the bar with the pause button and the progress, in screen
// pixels from the top.
inline constexpr float kToolsClearOfTop = 250;
inline constexpr float kToolsClearOfEdges = 8;
// While the finger carries it, the tool's picture stays within the view.
void KeepInView(Node& holder, Node& picture);
// Where the tools wait, beside the patient and clear of the screen's edges.
inline constexpr Vec2 kToolRest{260, -350};

// A hand that shows, while no finger is down, where the tool in play goes.
void AddGuide(Node& world);

// The panels on the canvas; `start` is bound to the patient card's button and `pauseHome` to the
// pause panel's home button. The card shows `patient`, one of the five children.
UIController_Hyper& BuildScreens(Scene& scene, const std::vector<Action>& start,
                                 const Action& pauseHome, int patient);

}  // namespace hyper
