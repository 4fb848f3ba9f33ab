/*
 * Wipes two wounds paler touch by touch, and once both are bare sends the swab home and hands over
 * to the tweezer.
 */
#include "foot/surgeries/surgery1/cotton_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

CottonScript::CottonScript() { FinalPos = {0, 81, 0}; }

void CottonScript::OnContact(Node& other) {
  if (other.tag != "Wound1") return;
  isWoundClean = true;
  // A wound at full alpha takes twelve touches (12 x 0.09 = 1.08); the clean layer, fading half as
  // fast, lasts for both.
  LowerAlpha(other, 0.09f);
  LowerAlpha(*neatCotton, 0.045f);
  Sounds().RubbingSound();
  if (AlphaOf(other) > 0) return;
  SwitchCollider(other, false);
  gameManager->EnableParticle(other);
  Sounds().FinishParticlesSound(Sounds()._happyString);
  other.ChildAt(0).SetActive(false);
  if (++count != 2) return;
  Freeze();
  MoveHome();
  StartRoutine(&CottonScript::FinishTool);
  HintController::HintDisable(hints);
}

Routine CottonScript::FinishTool() {
  MoveHome();
  toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
  co_await Seconds(1);
  HandOver(*tweezer);
}

}  // namespace foot
