/*
 * Sprays a spot that the tool touches. The hit tilts the can beside the spot and starts MoveBackE,
 * which puffs four times, removes the spot, takes the can home and passes the turn.
 */
#include "dentist/treatment/tools/spray.h"

namespace dentist {

void SprayTool::OnHit(Node& spot) {
  if (spot.tag != "SprayCollider") return;
  MarkSelected();
  SettleOnPatient();
  MoveTo(node(), spot.LocalPosition() + Vec3(73, -110), Steadily(0.3f));
  RotateTo(node(), {0, 0, 330}, Steadily(0.3f));
  StartRoutine(&SprayTool::MoveBackE, Ref(spot));
}

Routine SprayTool::MoveBackE(Ref<Node> spot) {
  constexpr int kPuffs = 4;
  co_await Seconds(0.5f);
  for (int puff = 0; puff < kPuffs; ++puff) {
    Sounds().PlaySpraySound();
    // Released comes before pressed, so each puff is seen as a fresh press.
    for (const bool pressed : {false, true}) {
      Show(pressed ? spriteOfMovableTool2 : spriteOfMovableTool);
      sprayParticle->SetActive(pressed);
      co_await Seconds(0.3f);
    }
  }
  spot->Destroy();
  // The last puff ends pressed, with its particles still on.
  sprayParticle->SetActive(false);
  co_await ShowFinishParticle(2);
  co_await GoHome();
  PassTurn();
}

}  // namespace dentist
