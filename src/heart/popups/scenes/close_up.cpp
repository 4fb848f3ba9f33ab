/*
 * Builds the pieces that the close-up operations have in common. AddStage comes first: it makes
 * the hidden screen and returns a Stage of references, under whose root the monitor, the cues and
 * an operation's own nodes are then added. The other helpers wire an event to the child's face or
 * to a picture, or make hints and laser effects for the caller to keep.
 */
#include "heart/popups/scenes/close_up.h"

#include "heart/common/constans.h"
#include "heart/common/scenes/overlays.h"

namespace heart::close_up {

namespace {

// Spares the drawing of what lies behind an opaque screen, while that screen is up.
class Cover : public Component {
 public:
  std::vector<Ref<CanvasGroup>> behind;

 private:
  void OnEnable() override { SetAlpha(0); }
  // Goes back to full opacity, not to an earlier value, so a fade set on these groups elsewhere
  // would be lost.
  void OnDisable() override { SetAlpha(1); }
  void SetAlpha(float alpha) {
    for (const Ref<CanvasGroup>& group : behind) {
      if (group) group->alpha = alpha;
    }
  }
};

class Upright : public Component {
  // Late in the frame, so that a turn the tool made during its update is undone before drawing.
  void OnLateUpdate() override { node().SetRotation({}); }
};

}  // namespace

Stage AddStage(const OperatingRoom& room, std::string name) {
  Node& root = room.closeUps.Sprite(std::move(name), Art("backdrop")).Hidden();
  auto& cover = root.Add<Cover>();
  // Covers only the canvas children that precede closeUps at this moment; a layer put in behind it
  // afterwards would go on being drawn.
  for (int i = 0; i < room.closeUps.SiblingIndex(); ++i) {
    cover.behind.push_back(room.canvas.ChildAt(i).Add<CanvasGroup>());
  }
  Node& head = SleeperHead(root, Constans::CHAR_NO);
  kit::Sway(head.At(-90, -496).Scaled(0.56f), 2, 2);
  // Beside her head on the far side from the settings corner.
  Node& dream = root.Sprite("Dream", "heart/transplant/dream").At(60, -430).Scaled(0.7f);
  kit::Bob(dream);
  Node& tray = kit::Tray(root).At(kTrayPlace);
  kit::Glow(tray, 116);
  return {root, head.Require<kit::PatientFace>(), dream, tray.Add<EmptyTrayFader>()};
}

void AddMonitor(const Stage& stage) {
  std::vector<Picture> trace;
  for (int frame = 0; frame < 6; ++frame) trace.push_back(Art(fmt::format("monitor_{}", frame)));
  stage.root.Sprite("Monitor", trace[0])
      .At(232, kit::kTopLeftButton.y)
      .Add<FrameAnimation>(trace, 0.14f);
}

void SmileOn(Event& event, const Stage& stage) {
  event.Add(stage.face, &kit::PatientFace::React, kit::Mood::Happy, 1.2f);
}

// The Picture is made here, at wiring time, so the caller's text need not outlive the call.
void ShowOn(Event& event, Node& node, std::string_view picture) {
  event.Add(
      node.image(), [](Image& image, Picture next) { image.picture = next; }, Art(picture));
}

Node& AddMarker(Node& parent, float radius) {
  // Scale 1 stands for a radius of 51, so a radius of 68 gives 4/3.
  Node& ring = parent.Sprite("Marker", "kit/target_ring").Scaled(radius / 51);
  kit::Pulse(ring, 1.12f);
  kit::Spin(ring);
  return ring;
}

Node& AddTapHint(Node& parent, Vec2 place) {
  return kit::HintHand(parent, "TapHint").At(place).Hidden();
}

Node& KeepUpright(Node& hint) { return hint.Add<Upright>().node(); }

void AddCues(const Stage& stage, PopupSequencer& sequencer, Node& corner) {
  AddHand(stage.root, sequencer, corner);
  sequencer.FinishParticles = kit::SparkleBurst(stage.root);
  sequencer.ToolEnableParticle = kit::ToolGlow(stage.root);
  SmileOn(sequencer.onStepDone, stage);
}

Image& AddBeam(Node& pen) { return pen.Sprite("Beam", Art("laser_beam")).image(); }

Node& AddSparks(Node& parent) {
  Particles& sparks = kit::Twinkles(parent, {20, 20}, "Sparks");
  sparks.style.rate = 30;
  sparks.style.life = {0.25f, 0.45f};
  sparks.style.direction = {0, 360};
  sparks.style.speed = {160, 300};
  return sparks.node().Hidden();
}

}  // namespace heart::close_up
