#pragma once

#include <span>

#include "engine/engine.h"
#include "general_hospital/head_surgery_game_manager.h"
#include "general_hospital/sound_controller.h"
#include "shell/drag_tool.h"

namespace shell {
class LevelCompletePopup;
}

namespace general_hospital {

// An image's alpha as the steps see it: the colour's own, unclamped, so that it may pass 1.
float AlphaOf(const Node& node);
void SetAlpha(Node& node, float alpha);
void AddAlpha(Node& node, float change);

// Tweens of the steps: at an even pace, in the parent's frame.
inline TweenOptions Evenly(float seconds) {
  return {.time = seconds, .ease = Ease::Linear, .local = true};
}

// The cup beside a syringe's tile that the syringe empties what it draws into: in view while the
// syringe is the tray's tool, and leaving with the tray's slide. Its pool of pus shows once the
// first squirt has gone in, and grows with each.
class PusCup final : public Component {
 public:
  // Its mouth, from its middle.
  static constexpr Vec2 kMouth{0, 20};

  Ref<Node> syringe;
  Ref<Node> pool;
  int squirts = 0;

  void OnLateUpdate() override;
};

// A syringe that has drained a boil: over its cup, tipped nozzle-down into it, and emptied there,
// its plunger pushed home as what it drew squirts out; then upright, over `side`, and home to its
// slot, live again. The boil takes it no more. After the `last` boil it stays over `side`, unless
// that is over its slot, for its hand-over takes it from there.
Routine ReturnSyringe(Ref<Node> syringe, Ref<Node> plunger, Ref<Node> fill, Ref<Node> boil,
                      Ref<Node> cup, Vec3 side, HeadSurgeryGameManager& manager, bool last);

// One rub of a wiping tool on a wound: the tool's dirt shows more, the wound fades by `step`,
// shrinking, and goes once clear. True when every one of `wounds` is clear.
bool RubWound(Node& dirtOnTool, Node& wound, float step, std::span<const Ref<Node>> wounds);

// The side dish slides back out with the last piece laid on it, and the tweezer lies in its slot at
// half size, done.
void CloseSideTray(Node& tray, Node& tweezer);

// What every step of a level has: its manager, the scene's clips, and its sparkle.
class Step : public Component {
 public:
  Ref<HeadSurgeryGameManager> _HeadSurgeryGameManager;
  Ref<SoundController> _SoundController;
  Ref<Particles> particle;

 protected:
  void OnCreate() override;

  HeadSurgeryGameManager& manager() { return *_HeadSurgeryGameManager; }
  SoundController& sounds() { return *_SoundController; }
  // The sparkle goes to `at` in the frame of `place`, and bursts with its clip. It stays on the
  // level's layer of sparkles, so that it shows above the tray and the buttons.
  void Sparkle(Node& place, Vec3 at);
  void PlaceSparkle(Node& place, Vec3 at);
  // The sparkle bursts where it is.
  void ParticleEnable();
  void Freeze() { node().tag = shell::kNotMoveTag; }
  void Unfreeze() { node().tag = kUntagged; }
  // Settles on its work: frozen, its trigger off, on its way to `place` at `angle` degrees.
  void SettleAt(Vec3 place, float angle) {
    Freeze();
    SwitchOwnTrigger(false);
    MoveTo(node(), place, Evenly(1));
    node().SetLocalRotation({0, 0, angle});
  }
  // Done: in its slot at half size, and never taken up again.
  void LieInSlot() {
    Freeze();
    node().SetLocalPosition({0, 0, 0});
    node().SetLocalScale(Uniform(0.5f));
  }
  void SwitchOwnTrigger(bool live) { node().Require<Collider>().SetEnabled(live); }
  // A spray's work: three puffs from where it stands (its pictures at rest and spraying), then
  // free again, upright, and on its way back to its slot at half size.
  // `puffLanded` runs as each puff lands, with its number from 0, so that every puff shows.
  Routine SprayThreeTimes(std::array<Picture, 2> sprites, std::function<void(int)> puffLanded = {});
};

// The last step of a level, which shows the level-complete popup, signs and stamps it.
class FinalStep : public Step {
 public:
  Ref<shell::LevelCompletePopup> completePopup;
  Ref<Node> sign, stamp1, stamp2;
  Ref<Particles> completeParticle1, completeParticle2, completeParticle3;
  // At the contact that ends the level, for the patient's face.
  Event onHealed;

 protected:
  Routine SurgeryComplete();
  void StampAnim();
};

}  // namespace general_hospital
