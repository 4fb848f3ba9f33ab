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
  StartRoutine(&ManagerLegsSwipe::ChangeLeg, orientation == Orientation::Left, 0.35f);
  orientation = orientation == Orientation::Left ? Orientation::Right : Orientation::Left;
}

// The coming leg slides in over the going one, which gives way beneath it by less than half a leg
// and only then slides off from under it, so that at every moment a whole leg lies across the
// middle of the bed.
Routine ManagerLegsSwipe::ChangeLeg(bool leftToRight, float time) {
  Node& outgoing = leftToRight ? *leftLeg : *rightLeg;
  Node& incoming = leftToRight ? *rightLeg : *leftLeg;
  Node& outgoingTools = leftToRight ? *leftLegTools : *rightLegTools;
  Node& incomingTools = leftToRight ? *rightLegTools : *leftLegTools;
  const float way = leftToRight ? 1.f : -1.f;
  const Vec3 home = outgoing.LocalPosition();
  outgoingTools.SetActive(false);
  // The portrait jumps to the other top corner at once, and the tray is gone before the slide.
  if (auto* patient = Find<SlideCharacter>()) patient->MoveCharacter(leftToRight, 0);
  if (time > 0) co_await Seconds(kTrayGone);
  incoming.SetActive(true);
  incoming.BringToFront();
  LookOf(incoming).alpha = 1;
  MoveTo(incoming, home, Evenly(time));
  MoveTo(outgoing, home + Vec3{way * kGiveWay, 0, 0}, Evenly(time));
  co_await Seconds(time);
  MoveTo(outgoing, home + Vec3{way * kLegShift, 0, 0}, Evenly(time * kOffShare));
  co_await Seconds(time * kOffShare);
  outgoing.SetActive(false);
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
