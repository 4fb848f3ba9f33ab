#pragma once

#include "minigames/hyper/game_manager.h"
#include "minigames/hyper/ui_controller.h"

// The pieces the care game's scene is built of.
namespace hyper {

class CameraShaker;
class Twizer;

// World pictures are drawn one SVG unit to a screen pixel; the world's root scales them down.
inline constexpr float kArtScale = 0.01f;
// Where the patient lies; it is drawn large, and this fits it between the bar and the bottom of the
// screen.
inline constexpr Vec2 kPatientPlace{0, -150};
// The hand lies a little to the right, so that its thumb keeps clear of the frame on the wall.
inline constexpr Vec2 kHandPlace{16, -150};
inline constexpr float kPatientScale = 0.8f;
// Tools stand this far above the finger, in screen pixels, so that the finger hides nothing.
inline constexpr Vec2 kFingerOffset{0, 90};

inline Picture Art(std::string_view name) { return fmt::format("minigames/hyper/{}", name); }

// An ailment as the still patient with the card shows it: where the level has it, and which
// tool treats it.
struct Mark {
  ToolName tool = ToolName::None;
  Picture art;
  Vec2 at{0};
  float turn = 0;
  Vec2 scale{1, 1};
};

// The foot's targets and the tool of each kind; fills the manager's records. Gives the marks of
// every ailment.
std::vector<Mark> BuildFoot(Node& world, GameManager_Hyper& manager, CameraShaker& shaker);
// The hand and its two tools, and the marks of its ailments.
std::vector<Mark> BuildHand(Node& world, ToolsManager& manager, int patient);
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
// The tray at the bottom right in which each tool waits for its turn, beside the patient and its
// ankle cuff and clear of the screen's edges: its middle and its size, in the world's pixels.
inline constexpr Vec2 kTray{246, -452};
inline constexpr Vec2 kTraySize{214, 340};
// Where a tool waits, so that its picture lies in the middle of the tray: `middle` is the middle
// of the picture from the tool's tip, in the picture's own units, which run down.
constexpr Vec2 RestInTray(Vec2 middle) { return {kTray.x - middle.x, kTray.y + middle.y}; }
// How a piece that has come away goes into the dish.
struct DishWay {
  // How far it turns over on its way, so that it lies in the dish.
  float lies = 0;
  // What it lies under once in the dish, if not its own parent: a splinter leaves the tweezers
  // that held it.
  Node* keeper = nullptr;
  // Seconds it is loose before it goes: a clipped fingernail first flies off the finger.
  float after = 0;
  // Degrees a second it turns meanwhile, so that it is seen to be flicked away.
  float spin = 0;
};
// Once its body is let go to fall, the piece flies into the dish on the bath mat and lies there,
// so that nothing lands on the patient or drops past the screen's edge.
void GoesIntoTheDish(Node& piece, const DishWay& way = {});
// The tray, under `parent` and below `tools`: it is there while the tool in play lies in it.
Node& AddTray(Node& parent, Node& tools);

// The patient in a frame on the wall of the bar in play, whose face follows what is done to her.
void AddPatientPortrait(Node& bar, int patient, CameraShaker& shaker, Twizer* tweezer);

// A hand that shows, while no finger is down, where the tool in play goes.
void AddGuide(Node& world);

// The panels on the canvas; `start` is bound to the patient card's button and `pauseHome` to the
// pause panel's home button. The card shows `patient`, one of the five children.
UIController_Hyper& BuildScreens(Scene& scene, const std::vector<Action>& start,
                                 const Action& pauseHome, int patient);

}  // namespace hyper
