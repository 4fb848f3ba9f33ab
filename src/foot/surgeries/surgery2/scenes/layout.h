#pragma once

#include "foot/shell/scenes/frame.h"

namespace foot::surgery2 {

// Places on the canvas; the foot is that of level 1, pointing up.
// The third cloud floats above the patient's frame, not over it.
// The right-hand cloud far enough in that the spray, which works from its right, stays on the
// screen.
// Over the foot, clear of the portrait.
inline constexpr std::array<Vec2, 3> kClouds{{{-250, 470}, {200, 330}, {-235, 80}}};
inline constexpr Vec2 kGum{150, 420};
inline constexpr std::array<Vec2, 2> kInfections{{{-150, 330}, {20, 230}}};
inline constexpr std::array<Vec2, 4> kNails{{{-196, 582}, {-48, 612}, {63, 594}, {158, 548}}};
inline constexpr Vec2 kPatch{-20, 40};
inline constexpr std::array<Vec2, 6> kLayers{
    {{-100, 50}, {0, 62}, {100, 42}, {-90, -40}, {10, -52}, {110, -40}}};
inline constexpr std::array<Vec2, 4> kPimples{{{-150, -200}, {0, -250}, {150, -190}, {80, -380}}};
inline constexpr std::array<Vec2, 4> kRashes{{{-130, -380}, {200, -300}, {-210, -70}, {205, -60}}};
// The right-hand cut far enough in that the tube, which starts its squeeze to its right, stays on
// the screen.
inline constexpr std::array<Vec2, 2> kCuts{{{-190, 180}, {140, 190}}};
inline constexpr std::array<Vec2, 5> kDrops{
    {{-150, 300}, {120, 260}, {-60, 80}, {160, -110}, {-120, -260}}};
// The dry patch that the potion soothes, where the dropper is brought.
inline constexpr Vec2 kDryPatch{70, -70};
inline constexpr Vec2 kFootSpot = kDryPatch;

// Poses the tools take on their targets, which the targets are placed to suit.
inline constexpr Vec2 kNozzle{-214, -107};  // the tube's, from the finger
inline constexpr std::array<Vec2, 2> kSqueezeEnds{{{94, 88}, {87, 98}}};
inline constexpr Vec2 kSqueezeLength{150, 0};
inline constexpr Vec2 kSyringeOnInfection{0, -181};
inline constexpr Vec2 kTweezerJaws{-96, 49};
// The dropper's tip, in the tray, where it leans over the foot: at the dry patch's upper edge and
// tilted towards it, so that its drops fall along it, a short way, onto the patch's middle.
inline constexpr Vec2 kDropperOnFoot{88, 630};
inline constexpr float kDropFalls = 45;

inline Picture Art(std::string_view name) { return fmt::format("foot/level2/{}", name); }

// The lather, bubble by bubble: its picture is the bubbles drawn one by one, as many as its
// strength (the foam's own alpha, which the soap raises and the shower lowers) calls for. They
// come in one after another as the soap rubs it up, and as the shower rinses it the bubble
// nearest the water bursts first, so the foam goes where the water falls.
class FoamBubbles final : public Component {
 public:
  Ref<Node> shower;
  std::vector<Ref<Node>> bubbles;
  std::vector<float> sizes;

 private:
  void OnUpdate() override;

  std::vector<bool> shown_;
};

struct PotionPanel {
  Node& root;
  Node& bowl;
  Node& bar1;
  Node& bar2;
  std::vector<Ref<Node>> onionRecipe, corianderRecipe;  // in the order they go in
  std::array<Ref<Image>, 6> ticks;
  Ref<Image> potion;
  Ref<Node> sprig, sprigDrop;
  std::array<Ref<Particles>, 6> bursts;
  Ref<Node> bowlFront;  // drawn over what lies in the bowl
  Ref<Image> pour;      // the potion's stream into the bottle, once it is brewed
};

struct Ailments {
  std::array<Ref<Node>, 3> clouds;
  Node& gum;
  std::array<Ref<Node>, 2> infections;
  std::array<Ref<Node>, 4> plaques;
  Node& patch;
  Node& crack;
  Node& layers;
  std::array<Ref<Node>, 4> pimples, rashes;
  std::array<Ref<Node>, 2> cuts;
  Node& soapArea;
  Node& foam;
  Node& drops;
  Node& foot;
  Node& hints;
  Node& plate;
  PotionPanel panel;
};

Ailments AddAilments(Node& stage);

}  // namespace foot::surgery2
