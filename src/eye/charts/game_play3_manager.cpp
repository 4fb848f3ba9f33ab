#include "eye/charts/game_play3_manager.h"

#include "eye/charts/answer_buttons.h"

#include "eye/common/keys.h"
#include "eye/common/pop.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"

namespace eye {
namespace {

using Signs = std::vector<std::string>;

Signs Numbers() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}; }

Signs Letters() {
  Signs letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
  return letters;
}

std::string DrawFrom(Signs& signs) {
  const auto drawn = signs.begin() + RandomInt(0, std::ssize(signs));
  std::string sign = *drawn;
  signs.erase(drawn);
  return sign;
}

// Three different signs, of which one is the target if there is one.
void Deal(const GamePlay3Manager::Buttons& buttons, const std::string& folder, Signs signs,
          const std::string& target) {
  std::erase(signs, target);
  for (const Ref<Node>& button : buttons) button->image().picture = folder + DrawFrom(signs);
  if (!target.empty())
    buttons[RandomInt(0, std::ssize(buttons))]->image().picture = folder + target;
}

// Keeps what a board or button showed over it for a moment after it has been given the next sign,
// so that the next question is not seen before the last one has gone. One that pops back grows in
// with the new sign afterwards, `popDelay` later; one that is turned over shrinks away with its
// old sign first, `shrinkAfter` seconds from now.
class Outgoing : public Component {
 public:
  struct Turn {
    bool popBack = false;
    bool shrink = false;
    float popDelay = 0;
    float shrinkAfter = 0;
  };

  void Hold(float seconds, Turn turn) {
    node().image().picture = node().Parent()->image().picture;
    node().SetActive(true);
    turn_ = turn;
    shrinkTime_ = std::min(seconds - turn.shrinkAfter, 0.3f);
    CancelCall(&Outgoing::Shrink);
    if (turn.shrink) CallAfter(turn.shrinkAfter, &Outgoing::Shrink);
    CancelCall(&Outgoing::Let);
    CallAfter(seconds, &Outgoing::Let);
  }

 private:
  void Shrink() {
    ScaleTo(*node().Parent(), Uniform(0), {.time = shrinkTime_, .ease = Ease::OutQuad});
  }

  void Let() {
    node().SetActive(false);
    if (!turn_.popBack) return;
    Node& shown = *node().Parent();
    if (shown.LocalScale().x > 0.6f) shown.SetLocalScale(Uniform(0.6f));
    ScaleTo(shown, Uniform(1), {.time = 0.25f, .delay = turn_.popDelay, .ease = Ease::OutBack});
  }

  Turn turn_;
  float shrinkTime_ = 0.3f;
};

void HoldOutgoing(Node& shown, float seconds, Outgoing::Turn turn = {}) {
  Node* cover = shown.Descendant("Outgoing");
  if (!cover) {
    cover = &shown.Sprite("Outgoing", shown.image().picture);
    cover->Add<Outgoing>();
  }
  cover->Require<Outgoing>().Hold(seconds, turn);
}

}  // namespace

std::string SignOn(Node& button) {
  const std::string_view name = button.image().picture.Name();
  return std::string(name.substr(name.rfind('/') + 1));
}

void GamePlay3Manager::OnStart() {
  services::ShowTopBanner();
  const int level = Constants_Eye::GP_NO;
  if (level < kNumberLevel || level > kWireLevel) return;
  _descriptiontext->text = _strings[level - kNumberLevel];
  if (level == kNumberLevel) ShowNummberGame();
  if (level == kLetterLevel) StartRoutine(&GamePlay3Manager::SwitchToAbcPanelE);
  if (level == kWireLevel) OpenWirePanel();
}

void GamePlay3Manager::OnUpdate() {
  if (DebugKeyPressed('a') && parentNumber->IsActive()) NewNumberTargetAssign();
  if (DebugKeyPressed('s') && parentAbc->IsActive()) NewAbcTargetAssign();
}

Node* GamePlay3Manager::RightButton() {
  if (IsLevelComplete() || IsRoutineRunning(&GamePlay3Manager::PopNumberAnimE)) return nullptr;
  const bool numbers = parentNumber->IsActive();
  for (const Ref<Node>& button : numbers ? buttons123 : buttonsAbc) {
    if (SignOn(*button) == (numbers ? strOfCorrectNumberBtn : strOfCorrectAbcBtn))
      return button.get();
  }
  return nullptr;
}

void GamePlay3Manager::ShowNummberGame() {
  parentNumber->SetActive(true);
  NewNumberTargetAssign();
}

void GamePlay3Manager::NewNumberTargetAssign() {
  // Each goes on showing its old number until it has shrunk away.
  HoldOutgoing(*board123GO, 0.3f);
  for (int i = 0; i < std::ssize(buttons123); ++i) HoldOutgoing(*buttons123[i], 0.15f * (i + 1));
  StartRoutine(&GamePlay3Manager::PopNumberAnimE);
  Signs numbers = Numbers();
  strOfCorrectNumberBtn = DrawFrom(numbers);
  board123GO->image().picture = "eye/numbers/board_" + strOfCorrectNumberBtn;
  Deal(buttons123, "eye/numbers/", numbers, strOfCorrectNumberBtn);
}

void GamePlay3Manager::NextNumberTarget() {
  if (++numberCount < kNumbersToRead) return NewNumberTargetAssign();
  FinishGamePlay3();
  Sounds().PLAY_WeldoneSound();
}

Routine GamePlay3Manager::PopNumberAnimE() {
  ScaleTo(*board123GO, Uniform(0), {.time = 0.3f});
  for (const Ref<Node>& button : buttons123) {
    ScaleTo(*button, Uniform(0), {.time = 0.15f});
    co_await Seconds(button == buttons123.back() ? 1.5f : 0.15f);
  }

  Sounds().PLAY_PopupSound();
  ScaleTo(*board123GO, Uniform(1.3f), {.time = 0.1f});
  co_await Seconds(0.1f);
  ScaleTo(*board123GO, Uniform(1), {.time = 0.05f});
  co_await Seconds(0.3f);
  for (const Ref<Node>& button : buttons123) {
    co_await Pop(button, 0.15f);
    Sounds().PLAY_TweezerSound();
    co_await Seconds(0.15f);
  }
}

void GamePlay3Manager::NewAbcTargetAssign() {
  // The new letters come as the stick reaches the next one. The first ones grow in as it arrives
  // at its first letter, so that none is seen before the stick points at one.
  // All three turn over together, before the stick is there: the tapped letter swells a moment
  // more as it is cheered, and is face down with the others well within half a second, so that
  // no old answer is seen under the next question. They come back with the new letters.
  constexpr float kCheer = 0.1f, kTurnOver = 0.2f, kBack = 0.9f;
  for (const Ref<Node>& button : buttonsAbc) {
    if (button->LocalScale().x > 0) {
      auto& answer = button->Require<AbcButton>();
      const float swell = answer.IsCheered() ? kCheer : 0;
      answer.StopCheer();
      const float hold = swell + kTurnOver;
      HoldOutgoing(
          *button, hold,
          {.popBack = true, .shrink = true, .popDelay = kBack - hold, .shrinkAfter = swell});
    } else if (!strTargetAbc.empty()) {
      ScaleTo(*button, Uniform(1), {.time = 0.25f, .delay = kBack, .ease = Ease::OutBack});
    }
  }
  strOfCorrectAbcBtn = strTargetAbc;
  Deal(buttonsAbc, "eye/letters/", Letters(), strTargetAbc);
}

Routine GamePlay3Manager::SwitchToAbcPanelE() {
  NewAbcTargetAssign();
  co_await Seconds(0.4f);
  parentNumber->SetActive(false);
  parentAbc->SetActive(true);
  Sounds().PLAY_PopupSound();
}

Routine GamePlay3Manager::SwitchToWirePanelE() {
  co_await Seconds(0.3f);
  parentAbc->SetActive(false);
  parentWireJoin->SetActive(true);
}

}  // namespace eye
