/*
 * Holds the steps that levels share in handing over a tool: HandOver unlocks it and starts the
 * hand, and Enable slides it in half a second later. Both work on `tool`, so another hand-over
 * must not come before that half second is up. PlayFinishParticles cheers for finished work and
 * raises onStepDone.
 */
#include "heart/common/tool_sequencer.h"

#include "heart/common/drag_tool.h"
#include "heart/common/sounds.h"
#include "services/gameplay_ads.h"

namespace heart {

void PlayOn(Particles& particles, Node& target, Vec3 offset) {
  particles.node().SetParent(target);
  // Its last parent may have been turned or shrunk to nothing.
  particles.node().At(offset).Scaled(1).SetRotation({});
  particles.Play();
}

void ToolSequencer::OnStart() {
  services::HideTopBanner();
  UseClinicMusic();
  Sounds().PlayBgMusic();
  services::ShowTopBanner();
  onStarted.Raise();
}

Node* ToolSequencer::ToolIn(int index) {
  if (index < 0 || index >= std::ssize(tools) || tools[index]->ChildCount() == 0) return nullptr;
  return &tools[index]->ChildAt(0);
}

void ToolSequencer::HandOver(int index) {
  // The holder must exist and have a tool in it, for ToolIn's null is not caught here.
  tool = ToolIn(index);
  tools[index]->BringToFront();
  tool->tag = kMoveToolTag;
  CallAfter(0.5f, &ToolSequencer::Enable);
  StartRoutine(&ToolSequencer::Drager_hint, index);
}

void ToolSequencer::Enable() {
  const Vec3 slot{0, tool->LocalPosition().y};
  for (Node* sliding : {tool.get(), _Tray.get()}) {
    MoveTo(*sliding, slot, {.time = 0.3f, .ease = Ease::OutBack, .local = true});
  }
  PlayOn(*ToolEnableParticle, *tool, {});
  Sounds().PlayToolBeginSound();
  tool->Require<ScaleTweener>().SetEnabled(true);
  tool->image().color = {};
  // A tool put away after an earlier turn shows again.
  FadeAll(*tool, 1, 0);
}

Routine ToolSequencer::Swell(Ref<Node> target, float amount, float peakSeconds) {
  const Vec3 rest = target->LocalScale();
  ScaleTo(*target, rest + amount, {.time = 0.15f, .ease = Ease::Linear});
  // Counted from the start of the growth, so 0.25 leaves 0.1 seconds at full size.
  co_await Seconds(peakSeconds);
  ScaleTo(*target, rest, {.time = 0.15f, .ease = Ease::Linear});
}

void ToolSequencer::PlayFinishParticles(Node& target, Vec3 offset) {
  PlayOn(*FinishParticles, target, offset);
  Sounds().particlesEffect();
  onStepDone.Raise();
}

}  // namespace heart
