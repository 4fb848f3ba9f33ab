/*
 * Takes the brush from its paste to its fourth clean tooth, and wears the yellow film off each
 * tooth. The first press opens the paste panel, and four seconds later SetToothpaste clears
 * isFirst, without which the brush is not in its turn. A film counts the brush's entries and at
 * the 21st reports through OneTeethProcess. That starts a rest of one second, after which the
 * tooth is counted and, if it was the fourth, the turn passes on.
 */
#include "dentist/treatment/tools/toothbrush.h"

namespace dentist {

namespace {

constexpr int kYellowTeeth = 4;
constexpr int kStrokesToClean = 21;
constexpr std::string_view kFilmTag = "TeethYellownessCollider";
constexpr std::string_view kBrushTag = "TeethBrush";

}  // namespace

void TeethBrushTool::ObjectPointerDown() {
  if (!NeedsPaste()) return;
  MarkSelected();
  toothPastePanel->SetActive(true);
  Sounds().PlayButtonTapSound();
  Sounds().PlayPopupWooshSound();
  _gameplayMainManager->DisableGreenOxygen();
  SetPulse(false);
  CallAfter(4, &TeethBrushTool::SetToothpaste);
}

void TeethBrushTool::SetToothpaste() {
  isFirst = false;
  spriteOfStationaryTool = spriteWithPaste;
  Show(spriteOfStationaryTool);
}

void TeethBrushTool::OnHit(Node& other) {
  if (other.tag != kFilmTag) return;
  node().SetParent(*moveableParent);
  // Films are counted, not flagged, so that leaving one while still on another does not silence
  // the brush.
  ++teethTouched_;
  Show(spriteOfMovableTool2);
  if (!Sounds()._teethBrush->IsPlaying()) Sounds().PlayTeethBrushSound();
  onWorkBegun.Raise();
}

void TeethBrushTool::OnTriggerEnd(Node& other) {
  if (other.tag != kFilmTag) return;
  --teethTouched_;
  // Starts the one-second wait afresh, so a brush that is back on a film when it ends keeps its
  // sound.
  CancelCall(&TeethBrushTool::FallSilentUnlessBrushing);
  CallAfter(1, &TeethBrushTool::FallSilentUnlessBrushing);
}

void TeethBrushTool::FallSilentUnlessBrushing() {
  if (teethTouched_ == 0) Sounds().StopTeethBrushSound();
}

Routine TeethBrushTool::RestAfterTooth() {
  SwitchTrigger(false);
  co_await Seconds(1);
  // isBegin is read after the wait, so the trigger follows the brush's state at that moment, not
  // at the start of the rest.
  SwitchTrigger(isBegin);
  ++processedTeethCount;
  LogDebug("processed {}", processedTeethCount);
  if (processedTeethCount != kYellowTeeth) co_return;
  canMove = false;
  onWorkDone.Raise();
  co_await GoHome();
  Sounds().StopTeethBrushSound();
  PassTurn();
}

void TeethYellowness::OnTriggerBegin(Node& other) {
  if (other.tag != kBrushTag) return;
  node().image().color.a -= 0.007f;
  bubbleParticle->SetActive(true);
  // Equality starts ComeClean once, however many strokes follow. The 21 strokes take off only
  // 0.147 of the alpha; ComeClean clears the rest at once.
  if (++collisionCount == kStrokesToClean) StartRoutine(&TeethYellowness::ComeClean);
}

void TeethYellowness::OnTriggerEnd(Node& other) {
  if (other.tag == kBrushTag) CallAfter(2, Bind(*bubbleParticle, &Node::SetActive, false));
}

Routine TeethYellowness::ComeClean() {
  node().image().color.a = 0;
  node().Require<Collider>().SetEnabled(false);
  onClean.Raise();
  co_await Seconds(0.5f);
  _teethBrushTool->OneTeethProcess();
  finishParticle->SetActive(true);
  co_await Seconds(2);
  finishParticle->SetActive(false);
  node().Destroy();
}

}  // namespace dentist
