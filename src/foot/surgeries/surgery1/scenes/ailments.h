#pragma once

#include "foot/shell/scenes/frame.h"

namespace foot::surgery1 {

// Places on the canvas. The foot points up, its big toe on the left.
inline constexpr Vec2 kSwelling{-196, 524};
inline constexpr Vec2 kPimple{70, 330};
inline constexpr std::array<Vec2, 2> kGrazes{{{-170, 290}, {205, 225}}};
inline constexpr std::array<Vec2, 2> kMuds{{{-125, -365}, {150, -385}}};
// The right-hand one far enough in that the tube, which squeezes from its right, stays on the
// screen.
inline constexpr std::array<Vec2, 3> kSplinters{{{-150, 110}, {135, 20}, {-25, 175}}};
inline constexpr Vec2 kScrew{20, -55};
inline constexpr std::array<Vec2, 2> kPinCuts{{{-125, -40}, {145, -150}}};
inline constexpr Vec2 kGash{-25, -265};
inline constexpr std::array<Vec2, 5> kStitches{{{-80, 0}, {-40, 4}, {0, 6}, {40, 4}, {80, 0}}};
inline constexpr Vec2 kZoomCentre{40, 215};

// Poses the tools take on their targets, fixed by the tools: the targets' parents are placed to
// suit them, so that each tool's tip lands on its target.
inline constexpr Vec2 kSyringeOnPimple{-66, 360};
inline constexpr Vec2 kNozzle{-214, -107};  // the tube's, from the finger
inline constexpr Vec2 kSqueeze{214, 107};
inline constexpr Vec2 kScrewSqueeze{130, -84};
inline constexpr Vec2 kJarSpot{-350, 300};
inline constexpr Vec2 kJarMouth{25, -45};  // where the tipped jar pours, from its spot
inline constexpr Vec2 kSuckerOnCut{82, -400};
inline constexpr Vec2 kStaplerOnStitch{34, 0};
inline constexpr Vec2 kTweezerTip{-132, 45};
inline constexpr Vec2 kPlierJaws{-108, -80};

// What the tools work on, made in the order in which they are drawn.
struct Ailments {
  Node& swelling;
  Node& pimple;
  std::array<Ref<Node>, 2> muds, grazes;
  std::array<Ref<Node>, 3> splinters;
  // Where the splinters and the screw were: three small wounds and the screw's.
  std::array<Ref<Node>, 4> smallWounds;
  Node& screw;
  std::array<Ref<Node>, 2> pinCuts;
  Node& blood;
  Node& gash;
  std::array<Ref<Node>, 5> stitches;
  Node& bandageArea;
  Node& footBandage;
  Node& roll;
  Node& hints;
  Node& plate;
  Node& zoomArea;
  Node& zoomPanel;
  Node& dim;
  std::vector<Ref<Node>> germs;
  std::vector<Ref<Image>> medicine;
};

Ailments AddAilments(Node& stage);

}  // namespace foot::surgery1
