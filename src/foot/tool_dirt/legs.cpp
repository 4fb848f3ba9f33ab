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

// The going leg slides away whole on its foot rest, faster and faster, off the bed to the side the
// patient is going to, and then the coming one slides in whole on its own from the other side,
// slowing as it settles, the last sliver of the one leaving the screen in the frame before the
// first of the other enters it. Each leg stays
// whole and opaque, at its own size, its top along the bed's head; one of them is seen at every
// frame, never both, and no rest is ever seen bare.
Routine ManagerLegsSwipe::ChangeLeg(bool leftToRight, float time) {
  Node& outgoing = leftToRight ? *leftLeg : *rightLeg;
  Node& incoming = leftToRight ? *rightLeg : *leftLeg;
  Node& outgoingTools = leftToRight ? *leftLegTools : *rightLegTools;
  Node& incomingTools = leftToRight ? *rightLegTools : *leftLegTools;
  const Vec3 home = outgoing.LocalPosition();
  const Vec3 away{leftToRight ? kLegShift : -kLegShift, 0, 0};
  auto* patient = Find<SlideCharacter>();
  outgoingTools.SetActive(false);
  swapShare = 0;
  if (time > 0) {
    co_await Seconds(kTrayGone);
    for (float t = 0; t < time; t += DeltaTime()) {
      outgoing.SetLocalPosition(home + away * Eased(kGoing, t / time));
      swapShare = 0.5f * t / time;
      co_await NextFrame();
    }
  }
  outgoing.SetActive(false);
  outgoing.SetLocalPosition(home);
  if (patient) patient->MoveCharacter(leftToRight, time);
  incoming.SetActive(true);
  incoming.BringToFront();
  for (float t = 0; t < time; t += DeltaTime()) {
    incoming.SetLocalPosition(home - away * (1 - Eased(kComing, t / time)));
    swapShare = 0.5f + 0.5f * t / time;
    co_await NextFrame();
  }
  incoming.SetLocalPosition(home);
  swapShare = 1;
  incomingTools.SetActive(true);
  if (time > 0) ++changes;
  moving = false;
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
