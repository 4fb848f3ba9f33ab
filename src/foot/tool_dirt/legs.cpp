#include "foot/tool_dirt/legs.h"

#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/sound_controller_script.h"
#include "services/analytics.h"

namespace foot::tool_dirt {

void ManagerLegsSwipe::Receive(std::string_view message) {
  if (message == "Move") Move();
}

void ManagerLegsSwipe::OnStart() {
  orientation = Orientation::Left;
  if (isRandom && RandomInt(0, 2) == 1) {
    orientation = Orientation::Right;
    StartRoutine(&ManagerLegsSwipe::ChangeLeg, true, 0.f);
  }
}

void ManagerLegsSwipe::LevelComplete(bool done) {
  if (moving) return;
  if (done) {
    Prefs::SetInt(SurgeryKey(level), 1);
    WithSound([](auto& sound) { sound.Play_GoodJob(); });
    services::LogLevelProgress("LevelProgression", "Completed", 5);
    openPopup.Raise();
    return;
  }
  moving = true;
  StartRoutine(&ManagerLegsSwipe::ChangeLeg, orientation == Orientation::Left, kHalfSwap);
  orientation = orientation == Orientation::Left ? Orientation::Right : Orientation::Left;
}

// The going leg steps back: it shrinks whole on its heel, as if it went further away, as it slides
// a little away from the portrait's corner; the coming one takes its place as small on the other
// side and comes forward, growing late, so that the patient, who sets out across the top of the bed
// halfway through the first, passes over the small legs and never over a leg's top. Each leg stays
// whole and opaque, never squashed, so nothing of the bed shows through it; one of them is seen at
// every frame, never both, and neither comes near the screen's edge.
Routine ManagerLegsSwipe::ChangeLeg(bool leftToRight, float time) {
  Node& outgoing = leftToRight ? *leftLeg : *rightLeg;
  Node& incoming = leftToRight ? *rightLeg : *leftLeg;
  Node& outgoingTools = leftToRight ? *leftLegTools : *rightLegTools;
  Node& incomingTools = leftToRight ? *rightLegTools : *leftLegTools;
  const Vec3 home = outgoing.LocalPosition();
  const Vec3 aside{leftToRight ? kSlide : -kSlide, 0, 0};
  auto* patient = Find<SlideCharacter>();
  outgoingTools.SetActive(false);
  if (time > 0) {
    co_await Seconds(kTrayGone);
    bool setOut = false;
    for (float t = 0; t < time; t += DeltaTime()) {
      const float gone = Eased(Ease::OutQuad, t / time);
      StepBack(outgoing, home + aside * gone, 1 - (1 - kSmall) * gone);
      if (!setOut && t >= time / 2) {
        setOut = true;
        if (patient) patient->MoveCharacter(leftToRight, time);
      }
      co_await NextFrame();
    }
  } else if (patient) {
    patient->MoveCharacter(leftToRight, 0);
  }
  outgoing.SetActive(false);
  StepBack(outgoing, home, 1);
  incoming.SetActive(true);
  incoming.BringToFront();
  for (float t = 0; t < time; t += DeltaTime()) {
    const float come = t / time;
    StepBack(incoming, home - aside * (1 - Eased(Ease::OutQuad, come)),
             kSmall + (1 - kSmall) * Eased(Ease::InQuad, come));
    co_await NextFrame();
  }
  StepBack(incoming, home, 1);
  incomingTools.SetActive(true);
  if (time > 0) ++changes;
  moving = false;
}

void ManagerLegsSwipe::StepBack(Node& leg, Vec3 home, float share) {
  leg.SetLocalScale({share, share, leg.LocalScale().z});
  leg.SetLocalPosition(home - Vec3{0, kHeel * (1 - share), 0});
}

void SlideCharacter::MoveCharacter(bool toRight, float time) {
  Vec3 place = node().Position();
  place.x = toRight ? std::abs(place.x) : -std::abs(place.x);
  if (time <= 0) {
    node().SetPosition(place);
    return;
  }
  MoveTo(node(), place, {.time = time, .ease = Ease::Linear});
}

void GamePlayManager::Tell(void (Expressions::*method)()) {
  if (ch_no < 0 || ch_no >= std::ssize(characters) || !characters[ch_no]) return;
  characters[ch_no]->Send(method);
}

std::optional<bool> GamePlayManager::IsMan() const {
  if (ch_no == 0 || ch_no == 1) return false;
  if (ch_no == 2 || ch_no == 3) return true;
  return std::nullopt;
}

void GamePlayManager::PlayLaser() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayLaserVocalMale() : sound.PlayLaserVocalFeMale();
  });
}

void GamePlayManager::PlayInjection() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayInjVocalMale() : sound.PlayInjVocalFeMale();
  });
}

void GamePlayManager::PlayTakingOutGerms() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayGermsVocalMale() : sound.PlayGermsVocalFeMale();
  });
}

void GamePlayManager::PlayLevelComplete() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayLvlCompVocalMale() : sound.PlayLvlCompVocalFeMale();
  });
}

void GamePlayManager::RandomChar() { ch_no = RandomInt(0, static_cast<int>(characters.size())); }

void GamePlayManager::GenerateRandomCharacter() {
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (!characters[i]) continue;
    characters[i]->SetActive(i == ch_no);
    if (i == ch_no) currentCharacter = characters[i];
  }
}

}  // namespace foot::tool_dirt
