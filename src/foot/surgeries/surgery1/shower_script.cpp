#include "foot/surgeries/surgery1/shower_script.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

// High enough in the basin that its spout and rose show above its front wall.
ShowerScript::ShowerScript() { FinalPos = {-130, -30, 0}; }

void ShowerScript::OnStart() {
  SoundController_Foot::_soundController_FootTeskar = Find<SoundController_Foot>();
}

void ShowerScript::ShowPicture(int which) { image().picture = shower[which]; }

void ShowerScript::OnBeginDrag() {
  ShowPicture(0);
  SwitchTrigger(true);
}

void ShowerScript::OnEndDrag() {
  isCollided = false;
  ShowPicture(1);
  SwitchTrigger(false);
}

void ShowerScript::OnContact(Node& other) {
  if (other.tag != "Mud1") return;
  coll = other;
  mud = other;
  isCollided = true;
  Sounds().ShowerSound();
}

void ShowerScript::OnContactEnd(Node& other) {
  if (other.tag != "Mud1") return;
  coll = other;
  isCollided = false;
  Sounds().PauseSound();
}

void ShowerScript::OnUpdate() {
  if (isCollided && mud) {
    LowerAlpha(*mud, 0.01f);
    if (!spraying_) spray->Play();
    spraying_ = true;
    if (AlphaOf(*mud) <= 0) {
      mud->ChildAt(0).image().SetEnabled(false);
      SwitchCollider(*mud, false);
      gameManager->EnableParticle(coll);
      Sounds().PauseSound();
      Sounds().FinishParticlesSound("");
      isCollided = false;
      StartRoutine(&ShowerScript::IncrementCounter, Ref(*mud));
    }
  } else {
    spray->Stop();
    spraying_ = false;
  }
  if (count == 2 && !finished_) {
    finished_ = true;
    isCollided = false;
    Freeze();
    MoveHome();
    StartRoutine(&ShowerScript::FinishTool);
  }
}

// Forgets the patch just washed, but not the next one, which a quick hand may already have
// reached: that one is washed from its first touch.
Routine ShowerScript::IncrementCounter(Ref<Node> washed) {
  co_await Seconds(0.5f);
  if (mud && &*mud == &*washed) mud = {};
  ++count;
}

Routine ShowerScript::FinishTool() {
  ShowPicture(1);
  SwitchTrigger(false);
  MoveHome();
  toolController->PutAway(kHomeSeconds + kRestsInTheBasin);
  co_await Seconds(1);
  HandOver(*cotton);
}

}  // namespace foot
