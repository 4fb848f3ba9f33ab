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
  StartRoutine(&ManagerLegsSwipe::ChangeLeg, orientation == Orientation::Left, 0.25f);
  orientation = orientation == Orientation::Left ? Orientation::Right : Orientation::Left;
}

Routine ManagerLegsSwipe::ChangeLeg(bool leftToRight, float time) {
  Node& outgoing = leftToRight ? *leftLeg : *rightLeg;
  Node& incoming = leftToRight ? *rightLeg : *leftLeg;
  Node& outgoingTools = leftToRight ? *leftLegTools : *rightLegTools;
  Node& incomingTools = leftToRight ? *rightLegTools : *leftLegTools;
  const Vec3 shift{leftToRight ? kLegShift : -kLegShift, 0, 0};
  outgoingTools.SetActive(false);
  MoveTo(outgoing, outgoing.LocalPosition() + shift, Evenly(time * 3));
  // The leg going is hidden before it reaches the screen's edge, and the one coming shows once
  // the whole of it is on the screen, in a blink, so that neither is seen cut by the edge nor as a
  // see-through ghost.
  co_await Seconds(time);
  outgoing.SetActive(false);
  if (auto* patient = Find<SlideCharacter>()) patient->MoveCharacter(leftToRight, time);
  incoming.SetActive(true);
  MoveTo(incoming, incoming.LocalPosition() + shift, Evenly(time));
  CanvasGroup& coming = LookOf(incoming);
  for (float t = 0; t < time; t += DeltaTime()) {
    coming.alpha = std::clamp((t - kHiddenShare * time) / kBlink, 0.f, 1.f);
    co_await NextFrame();
  }
  coming.alpha = 1;
  incomingTools.SetActive(true);
  moving = false;
}

CanvasGroup& ManagerLegsSwipe::LookOf(Node& leg) {
  auto* group = leg.Get<CanvasGroup>();
  return group ? *group : leg.Add<CanvasGroup>();
}

void SlideCharacter::MoveCharacter(bool toRight, float time) {
  Vec3 place = node().Position();
  place.x = toRight ? std::abs(place.x) : -std::abs(place.x);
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
