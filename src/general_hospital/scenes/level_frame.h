#pragma once

#include <optional>

#include "general_hospital/head_surgery_game_manager.h"
#include "general_hospital/items_drag.h"
#include "general_hospital/sound_controller.h"
#include "general_hospital/step.h"

namespace general_hospital {

class ArmAntisepticCollision;

// The tray sits in view here, and slides in from below.
inline constexpr Vec2 kTrayPlace{0, -520};

// What a level scene is built on. Its body part and tools go between the two calls.
struct LevelFrame {
  Node& canvas;
  Node& body;      // the body part, in canvas units
  Node& hints;     // above the body
  Node& tray;      // in view, with its slide; the tools' positions are in its frame
  Node& sparkles;  // above the tray and the settings
  HeadSurgeryGameManager& manager;
  SoundController& sounds;
  int level;  // 1 to 8
  // A hand holds whatever tool is carried, so that no tool moves by itself, and the hints are
  // their rings alone.
  bool handHoldsTool = false;
};

// How the hand holds a carried tool where it is not from below at the tool's grip: its fingertip
// at `grip`, in the tool's frame, the hand mirrored (pointing up and right) and turned
// anticlockwise by `turn` degrees.
class HandPose final : public Component {
 public:
  Vec2 grip{0, 0};
  bool mirrored = false;
  float turn = 0;
};

// A soft pad, a cotton ball, a tissue or an ice pack, is held with the fingertip pressing on its
// middle, and the finger carries it there, so that what it wipes lies under it and under the
// finger.
void HoldAtMiddle(Node& tool);

// At rest in its slot a tool lies across its tile, as it fits there; anywhere else, it is as it
// works.
class RestsInTile final : public Component {
 public:
  Picture resting, working;
  Picture workingLit;  // also rests, if it is sent home so
  Vec3 slot;

  void OnLateUpdate() override;
};

// The sound bank, the music, the canvas, the body's backdrop, the hints and the tray.
LevelFrame BeginLevel(Scene& scene, int level, const Picture& backdrop);

// Where a level's intro puts the patient's portrait, her bubble and the picture of what hurts,
// so that none of them covers what is to be treated. In canvas units: the portrait's middle, the
// bubble from the portrait, the picture from the bubble.
struct IntroPlace {
  Vec2 portrait;
  Vec2 bubble;
  Vec2 ailment;
  float portraitScale = 1;
  // Where the nurse stands, coming in from her own side of the screen, and where her bubble comes
  // to; or else where every level has them, at the bottom left.
  std::optional<Vec2> nurse = {};
  std::optional<Vec2> nurseBubble = {};
  // Across the screen from where every level has it, right of the tray.
  std::optional<float> readyAcross = {};
};

struct Narration {
  std::string patient, nurse;
  // A close-up that shows no face gets the patient's portrait in a corner: top left, unless a tool
  // works there.
  bool faceInView = false;
  Vec2 portraitPlace = {-262, 440};
  float portraitScale = 0.6f;
  bool portraitShutsEyes = true;          // as she winces
  float smilesAfter = 0;                  // once she is healed
  std::optional<float> laughsAfter = {};  // once she smiles
  // A small corner portrait grows as she smiles, to this many times its size and this place.
  float joyScale = 1;
  std::optional<Vec2> joyPlace = {};
  // After how many steps only slight things are left on her, so that she stops sweating; or else
  // once half her tools have been used.
  std::optional<int> slightAfterSteps = {};
  // Where the intro's figures stand, where a level's own differ from every level's.
  std::optional<IntroPlace> intro = {};
};
// The settings strip, the narration, the popup with its medal and stamps, which it wires into
// the final step, and the exit popup.
void EndLevel(const LevelFrame& frame, const Narration& words, FinalStep& finalStep);

// At a hand-over the tray is seen to come back as the used tool goes and to slide away at once,
// its picture going ahead of the tray itself, which keeps the hand-over's times.
void LeaveTrayInView(const LevelFrame& frame);

// What is left of the last tool once it is used up, in its tile at `slot` (the tray's frame): it
// comes there from `usedOn`, where the tool was used, as the level ends, so that the tray leaves
// with it. "general_hospital/strips_row_0", the plasters' shut box, is what a plaster leaves: a
// tidy thing, where its torn wrapper would be rubbish in the tray.
Node& AddLeftInTile(const LevelFrame& frame, Node& usedOn, const Picture& picture,
                    Vec3 slot = {0, 20, 0}, float scale = 0.6f);
// What is left of `tool` waits in its tile, under it, from the moment the tool comes, so that what
// stays there at the end is nothing new.
void LeftInTileWaitsUnder(Node& tool, Node& left);

// A hint: a ring round the place a tool goes, and a hand that taps on it. In canvas units. Of a
// group of hints on together, the manager shows one at a time.
Node& AddHint(const LevelFrame& frame, int index, Vec2 place, float radius = 60,
              bool withHand = true);

// A tray tool, inactive unless it is the first: its node, trigger, body, hit area and pulse. Its
// picture is its look in the tray at half size, and in the hand at full size.
struct ToolLayout {
  std::string name;
  Picture picture;
  Vec2 trigger = {44, 44};
  Vec2 tip = {0, 0};  // the trigger's middle
  Vec2 hitArea = {220, 220};
  Vec2 finger = {0, -70};  // where the finger holds it, from its origin
  Vec3 slot = {0, 0, 0};
  float restScale = 0.5f;
  bool first = false;
};
Node& AddToolNode(const LevelFrame& frame, const ToolLayout& layout);

// The tools that several levels share, each laid out once. A level gives its own name and, where
// its tray differs, the slot.
ToolLayout SyringeLayout(std::string name, bool first = false);
ToolLayout TweezerLayout(std::string name);
ToolLayout LaserLayout(std::string name);
ToolLayout SprayLayout(std::string name, Vec3 slot = {});
ToolLayout TubeLayout(std::string name, Vec3 slot = {});
// The light pen drawn big and slanted, its light at its tip and its body down to the right; in its
// tile it lies across it (`RestsAsBigLaser`), and the hand holds it from the right.
ToolLayout BigLaserLayout(std::string name);
void RestsAsBigLaser(Node& tool);

// The fine needle that stitches at full size, with a gentler pulse.
Node& AddFineNeedle(const LevelFrame& frame, std::string name, Vec3 slot);

// Three mending strips on their paper sheet, which shows one fewer as each of `laid` comes on; the
// hand carries one at a time, the one it lays, while the sheet waits in the tile with the rest, and
// what is left of it stays in the tile once all are on. The sheet's pictures are `rest` 1 to 3,
// `rest` "none" while the last strip is carried, and `rest` 0 once all are laid.
// `held` is the strip as the hand carries it, drawn at the size it is laid.
void ShowStripsLeft(Node& tool, const std::array<Ref<Image>, 3>& laid,
                    std::string_view rest = "strips_", std::string_view held = "strip_held");

// A wiping tool's layer of dirt, clean at first.
Ref<Node> AddDirtLayer(Node& tool, const Picture& picture);

// The antiseptic bottle, with its cap on; its drops fall as `drops` says.
Node& AddBottle(const LevelFrame& frame, std::string name, Vec3 slot = {});
ParticleStyle AntisepticDrops(float seconds, Range life, Range direction, Range speed);
// The bottle's cap flipped open on it, which the bottle's step shows while the bottle is out, in
// place of the closed one (its first child).
Node& UnseenCap(Node& bottle);
// The bottle's step, whose cap is open while it is out and pours on `ointment`.
void AddPouring(const LevelFrame& frame, Node& bottle, ArmAntisepticCollision& pour, Node& ointment,
                const ParticleStyle& drops);

// A dish that slides in from the right for what the tweezer pulls out. In canvas units.
struct SideTrayLayout {
  Picture dish;
  Vec3 in, out;
  float dishHeight;
  Vec2 trigger = {220, 110};
  float slideSeconds = 0.4f;
  // Once in, it stands there with what it is given: its slide back goes nowhere.
  bool staysOnceIn = false;
};
Node& AddSideTray(const LevelFrame& frame, const SideTrayLayout& layout);

// An ItemsDrag on the tool, with its pointer bound to the generic handlers.
ItemsDrag& AddDragged(const LevelFrame& frame, Node& tool, int hint);

// ItemsDrag1 on the tool, bound to its pointer.
ItemsDrag1& AddGrouped(const LevelFrame& frame, Node& tool);

// An OwnDrag on the tool, bound to its pointer with `hint`.
struct OwnDragLayout {
  float held = 0.7f;
  float released = 0.5f;
  Vec3 slot = {0, 0, 0};
  int hint = -1;
  std::vector<int> objects = {}, images = {};
};
OwnDrag& AddOwnDrag(const LevelFrame& frame, Node& tool, OwnDragLayout layout);

// A hint that is a picture of its own, for the steps that light hints by their images.
Node& AddImageHint(const LevelFrame& frame, int index, Vec2 place, bool objectOn, bool imageOn);

// The children of a syringe, in the order its steps count on: the fill, the plunger, the glass,
// the hint on the plunger (child 3) and the squirt it empties with. Only the plunger's thumb rest
// takes the pointer. The hint points at the thumb rest from below. Beside its tile, at `cup` in the
// tray's frame, stands the cup it empties what it draws into, in view while it is the tray's tool.
struct SyringeParts {
  Node& fill;
  Node& plunger;
  Node& pullHint;
  Node& cup;
};
SyringeParts AddSyringeParts(Node& syringe, Vec2 cup);

// The roll a bandage comes off, on `body` beside its wrap: while the wrap grows along `along` (a
// direction in its own frame, x or y) from nothing to `full`, the roll rides its growing end,
// `reach` from its middle at scale 1, turned by `turn` from it; once the wrap is whole, it is gone,
// or, given `homeTray`, what is left of it goes back into its tile at `homeSlot`.
struct WindingRollLayout {
  Vec2 along;
  float reach, full, turn, scale;
  Vec2 homeSlot = {0, 0};
  float homeScale = 0.6f;  // what is left of it, in its tile
};
Node& AddWindingRoll(Node& body, Node& wrap, const WindingRollLayout& layout,
                     Node* homeTray = nullptr);

// A sparkle that waits to be played.
Particles& AddSparkle(Node& parent);

}  // namespace general_hospital
