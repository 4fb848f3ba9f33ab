/*
 * Moves small creatures along fixed paths and stops them when their germ is killed. A walking
 * routine starts a tween, waits for it and starts the next, while a sound plays if there is one.
 * KillGerm fades the germ, shows its splash and sends a stop message by name, which ends a
 * creature's sound, tweens and routines together.
 */
#include "foot/tool_dirt/creatures.h"

#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/sound_controller_script.h"

namespace foot::tool_dirt {

void CreatureAnimation::OnStart() {
  StartRoutine(&CreatureAnimation::Walk);
  if (!audio) audio = node().Get<AudioSource>();
  if (audio) audio->Play();
}

// Both the tweens and the routines must stop: a tween left running would finish its move, and a
// routine left running would start the next one.
void CreatureAnimation::StopAnimation() {
  if (audio) audio->Stop();
  StopTweens(node());
  StopAllRoutines();
  SetEnabled(false);
}

void CreatureAnimation::MoveLocal(Vec3 to, float seconds) { MoveTo(node(), to, Evenly(seconds)); }

void CreatureAnimation::TurnLocal(float degrees, float seconds) {
  RotateTo(node(), {0, 0, degrees}, Evenly(seconds));
}

// Each wait covers the tween before it, and any extra is a pause: the 0.5 second move followed by
// a 3 second wait rests for 2.5. One round takes 15.5 seconds, and later rounds set out from the
// last point, not from the starting place.
Routine AntAnimationScript::Walk() {
  while (isAlive) {
    MoveLocal({139, -106, 0}, 4);
    co_await Seconds(4);
    node().SetRotation({0, 0, -120});
    MoveLocal({205, -147, 0}, 2);
    co_await Seconds(2);
    TurnLocal(-165, 0.5f);
    co_await Seconds(0.5f);
    MoveLocal({212, -164, 0}, 0.5f);
    co_await Seconds(3);
    TurnLocal(-220, 0.5f);
    co_await Seconds(0.5f);
    MoveLocal({100, -300, 0}, 3);
    co_await Seconds(3);
    TurnLocal(-11, 0.5f);
    co_await Seconds(2.5f);
  }
}

void AntAnimationScript::StopAnimation() {
  isAlive = false;
  CreatureAnimation::StopAnimation();
}

Routine LobsterAnimationScript::Walk() {
  while (isAlive) {
    MoveLocal({130, -65, 0}, 4.5f);
    co_await Seconds(4.5f);
    TurnLocal(-260, 0.5f);
    co_await Seconds(3);
    TurnLocal(-360, 0.5f);
    co_await Seconds(0.5f);
    MoveLocal({130, 80, 0}, 3);
    co_await Seconds(3);
    TurnLocal(-480, 0.5f);
    co_await Seconds(0.5f);
    MoveLocal({250, 35, 0}, 3);
    co_await Seconds(3);
    TurnLocal(-230, 0.5f);
    co_await Seconds(3);
  }
}

// Hiding only the image leaves the node itself active.
void LobsterAnimationScript::StopAnimation() {
  isAlive = false;
  CreatureAnimation::StopAnimation();
  if (auto* image = node().Get<Image>()) image->SetEnabled(false);
}

Routine EarthWormAnimationScript::Walk() {
  // The tween repeats by itself, so the routine may end after half a second while the pulse goes
  // on until StopAnimation stops the tweens.
  ScaleTo(node(), {1.1f, 1.1f, 0}, {.time = 0.5f, .ease = Ease::Linear, .loop = Loop::PingPong});
  co_await Seconds(0.5f);
}

void EarthWormAnimationScript::StopAnimation() {
  CreatureAnimation::StopAnimation();
  if (auto* image = node().Get<Image>()) image->SetEnabled(false);
}

void GermsAnimationScript_Dorvanek::OnStart() {
  StartRoutine(&GermsAnimationScript_Dorvanek::Path);
}

Routine GermsAnimationScript_Dorvanek::Path() {
  // The shortest list sets the length: 5 points and 5 times with 4 waits give 4 steps, and the
  // fifth point is not visited.
  const std::size_t steps =
      std::min({antMovements.size(), antMovementsTime.size(), antMovementsWait.size()});
  // An empty path has nothing to walk, and ends rather than spin.
  if (!ant || steps == 0) co_return;
  while (true) {
    for (std::size_t i = 0; i < steps; ++i) {
      co_await Seconds(antMovementsWait[i]);
      // The move is not waited for. The next step's wait must cover its time, or the next move
      // starts while this one is still under way.
      MoveTo(*ant, antMovements[i], Overshooting(antMovementsTime[i], true));
    }
    // A path of no waits at all still gives the frame back once a round.
    co_await NextFrame();
  }
}

void GermsKillController::OnStart() {
  // Faded out in no time rather than switched off, so that KillGerm can fade it in.
  if (GO_GermSplashImage) GO_GermSplashImage->CrossFadeAlpha(0, 0);
}

void GermsKillController::KillGerm() {
  if (auto* image = node().Get<Image>()) image->CrossFadeAlpha(0, 1);
  WithSound([](auto& sound) { sound.Play_KillingGerms(); });
  if (GO_GermSplashImage) GO_GermSplashImage->CrossFadeAlpha(1.5f, 1);
  // The name must be one the creature's Receive knows; the default matches CreatureAnimation,
  // which ignores any other.
  if (GO_GermAnimationScript) SendByName(*GO_GermAnimationScript, funtionToStopAnimation);
}

}  // namespace foot::tool_dirt
