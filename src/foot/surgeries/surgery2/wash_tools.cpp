/*
 * Takes the foot from the cuts to dry skin with four tools in a chain: tube, soap, shower and
 * tissue, each handing over to the next when its work is done. The tube and the tissue count
 * finished targets, while the soap and the shower watch the alpha of the foam, which one raises
 * and the other lowers. Contacts set flags that OnUpdate acts on, and the timed endings run as
 * routines. Each tool freezes itself before its closing routine moves on to the handover.
 */
#include "foot/surgeries/surgery2/wash_tools.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void G2TubeScript::OnContact(Node& other) {
  if (other.tag != "Cut") return;
  LetGo();
  SwitchCollider(other, false);
  Freeze();
  LandOn(other);
  other.ChildAt(1).image().SetEnabled(false);
  HintController::HintDisable(hints);
  StartRoutine(&G2TubeScript::TubeAnimation, Ref(other));
}

Routine G2TubeScript::TubeAnimation(Ref<Node> cut) {
  // The squeeze slides along a cut that the tube knows by name.
  const std::optional<int> which = cut->name == "Cut (1)"   ? std::optional(0)
                                   : cut->name == "Cut (2)" ? std::optional(1)
                                                            : std::nullopt;
  // A cut with another name gets its cream where LandOn left the tube, with no slide.
  if (which) {
    const std::array<Vec3, 2> ends{Vec3{94, 88, 0}, Vec3{87, 98, 0}};
    node().SetLocalPosition(tubePos[*which]);
    co_await Seconds(0.4f);
    MoveTo(node(), ends[*which], Linear(1));
  }
  tempImage = cut->image();
  temp = cut->ChildAt(0);
  temp->Require<ScaleTweener>().PlayForward();
  Sounds().TubeSound();
  co_await Seconds(1);
  gameManager->EnableParticle(cut);
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  // The next OnUpdate starts the fades on the image and the cream stored above, so both must be
  // set before this.
  isWoundDisappear = true;
  // The test uses the count before it drops: 2 at the first cut, which leaves 1, and 1 at the
  // second, which ends the tool.
  if (count-- == 1) {
    StartRoutine(&G2TubeScript::FinishTool);
    co_return;
  }
  Unfreeze();
  node().SetParent(*tray);
  ShowHeldLook(false);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  cap->CapAnimation();
}

void G2TubeScript::OnUpdate() {
  if (!isWoundDisappear) return;
  tempImage->CrossFadeAlpha(0, 1);
  temp->image().CrossFadeAlpha(0, 1);
  // Cleared at once, so that the fades are started once a cut and not again at every update.
  isWoundDisappear = false;
}

Routine G2TubeScript::FinishTool() {
  Freeze();
  ShowHeldLook(false);
  node().SetParent(*tray);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  cap->CapAnimation();
  co_await Seconds(1);
  HandOver(*soap);
}

void G2SoapScript::OnContact(Node& other) {
  if (other.tag != "Bubble") return;
  // Nothing hurts from the wash on: the patient is at ease while the foot is soaped and rinsed.
  if (toolController && toolController->patient &&
      toolController->patient->ShownMood() != kit::Mood::Happy)
    toolController->patient->SetMood(kit::Mood::Calm);
  // From clear, it takes about twenty contacts to fill the foam, as 20 x 0.05 = 1.
  SetAlpha(*soapBubble, AlphaOf(*soapBubble) + 0.05f);
  Sounds().RubbingSound();
  isSoap = true;
  if (AlphaOf(*soapBubble) < 1) return;
  // This goes before the particles are switched off, or the next OnUpdate would switch them on
  // again.
  isSoap = false;
  soapBubbleParticle->SetActive(false);
  StartRoutine(&G2SoapScript::FinishTool, Ref(other));
}

void G2SoapScript::OnContactEnd(Node& other) {
  if (other.tag != "Bubble") return;
  Sounds().PauseSound();
  isSoap = false;
}

void G2SoapScript::OnUpdate() {
  if (isSoap) soapBubbleParticle->SetActive(true);
}

void G2SoapScript::OnEndDrag() {
  isSoap = false;
  soapBubbleParticle->SetActive(false);
}

Routine G2SoapScript::FinishTool(Ref<Node> touched) {
  Freeze();
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  gameManager->EnableParticle(touched);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  co_await Seconds(1);
  HandOver(*shower);
}

void G2ShowerScript::OnContact(Node& other) {
  if (other.tag != "ShowerBubble") return;
  isBubbles = true;
  showerParticles->Play();
  Sounds().ShowerSound();
}

void G2ShowerScript::OnContactEnd(Node& other) {
  if (other.tag != "ShowerBubble") return;
  isBubbles = false;
  showerParticles->Stop();
  Sounds().PauseSound();
}

void G2ShowerScript::OnUpdate() {
  if (!isBubbles) return;
  // The foam loses one step an update, so full foam takes about a hundred updates of pouring.
  // Moving off it only pauses this, and the alpha reached is kept.
  LowerAlpha(*soapBubble, 0.01f);
  if (AlphaOf(*soapBubble) > 0 || finishing_) return;
  // Stays set for good, so that FinishTool starts once even if a later contact raises isBubbles
  // again.
  finishing_ = true;
  isBubbles = false;
  // Rinsed: it stays where it poured, over the clean skin, until it goes home.
  Freeze();
  Sounds().PauseSound();
  SwitchCollider(*soapBubble, false);
  showerParticles->Stop();
  StartRoutine(&G2ShowerScript::FinishTool);
}

Routine G2ShowerScript::FinishTool() {
  co_await Seconds(1);
  gameManager->EnableParticle(soapGameObj);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  co_await Seconds(1);
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  Freeze();
  ShowHeldLook(false);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  co_await Seconds(1);
  // Fifteen steps of 0.1 seconds bring the drops in, so the tissue comes about 1.5 seconds after
  // they start to show.
  for (int i = 0; i < 15; ++i) {
    drops->alpha += 0.1f;
    co_await Seconds(0.1f);
  }
  HandOver(*tissue);
}

void G2TissueScript::OnContact(Node& other) {
  if (other.tag != "Drop") return;
  // From full alpha, eleven wipes leave 0.01 and the twelfth finishes the drop.
  LowerAlpha(other, 0.09f);
  Sounds().RubbingSound();
  if (AlphaOf(other) > 0) return;
  // A dried drop must make no more contacts, or it would be counted twice.
  SwitchCollider(other, false);
  other.ChildAt(0).image().SetEnabled(false);
  gameManager->EnableParticle(other);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  if (count-- == 1) {
    Freeze();
    MoveTo(node(), FinalPos, Linear(kHomeSeconds));
    StartRoutine(&G2TissueScript::FinishTool);
  }
}

Routine G2TissueScript::FinishTool() {
  ShowHeldLook(false);
  co_await Seconds(1);
  HandOver(*potionBottle);
}

}  // namespace foot
