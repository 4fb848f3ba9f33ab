#include "runner/fumbler.h"

#include "runner/sight.h"

namespace playthrough {
namespace {

constexpr float kHastySpeed = 2400;
// What closes a popup that a fidget may open by chance, as a tool let go over the pause button,
// or a tap at the wrong moment on a game's card that the purse cannot pay for.
constexpr std::array<const char*, 4> kClosers{"Resume", "No", "CloseSettings",
                                              "NotEnoughCoins/Close"};

}  // namespace

void Fumbler::BeginStep() {
  inStep_ = true;
  openAtStep_.clear();
  for (const char* closer : kClosers) {
    if (Thing(closer).IsActive()) openAtStep_.push_back(closer);
  }
  slipsLeft_ = dice_.Int(1, 7);
}

void Fumbler::EndStep() {
  inStep_ = false;
  slipsLeft_ = dice_.Int(0, 4);
}

bool Fumbler::Slips(float chance) {
  if (slipsLeft_ == 0 || !dice_.Chance(chance)) return false;
  --slipsLeft_;
  return true;
}

Vec2 Fumbler::Anywhere() { return Vec2{dice_.Float(0, 1), dice_.Float(0, 0.9f)} * kScreenSize; }

void Fumbler::BeforeAttempt() {
  CloseWhatSlipsOpened();
  while (Slips(0.45f)) Fidget();
}

void Fumbler::WhileWaiting() {
  if (inArcade && hand_.stage.inLevel() && !hand_.IsDown() && Slips(0.005f)) {
    return TapAtWrongMoment();
  }
  if (!inStep_) {
    // While a tool works by itself, a child grows impatient.
    if (hand_.stage.inLevel() && !hand_.IsDown() && Slips(0.02f)) Fidget();
    return;
  }
  if (!Slips(0.004f)) return;
  if (!hand_.IsDown()) return Fidget();
  LogDebug("fumble: lets go too soon");
  hand_.Release();
  throw TryAgain{"let go too soon"};
}

void Fumbler::AfterTap(Vec2 point) {
  if (!Slips(0.4f)) return;
  hand_.Wait(dice_.Float(0, 0.15f));
  if (inArcade && dice_.Chance(0.5f)) return TapAtWrongMoment();
  LogDebug("fumble: taps twice");
  hand_.Tap(point);
}

void Fumbler::AtTheEnd() {
  if (!inArcade) return;
  for (int taps = dice_.Int(0, 3); taps > 0; --taps) {
    hand_.Wait(dice_.Float(0, 0.5f));
    TapAtWrongMoment();
  }
}

void Fumbler::TapAtWrongMoment() {
  const Hand::Absorbed absorbed(hand_);
  if (dice_.Chance(0.5f)) return TapAPanelsEdge();
  LogDebug("fumble: taps at the wrong moment");
  TapUnlessButton(Anywhere());
}

// Just inside a panel's border, where a finger aiming at its buttons lands too soon.
void Fumbler::TapAPanelsEdge() {
  const auto isPanel = [](const Node& node) {
    return node.name.find("Panel") != node.name.npos || node.name.find("Panal") != node.name.npos;
  };
  std::vector<Rect> areas;
  for (const Node* panel : ActiveNodesWhere(isPanel)) {
    const auto area = LargestPointerArea(*panel);
    if (area && glm::all(glm::greaterThan(area->Size(), Vec2(16)))) areas.push_back(*area);
  }
  if (areas.empty()) return;
  const Rect& area = areas[dice_.Int(0, static_cast<int>(areas.size()))];
  const Vec2 low = area.Centre() - area.Size() / 2.f + Vec2(4), high = low + area.Size() - 8.f;
  const Vec2 along{dice_.Float(low.x, high.x), dice_.Float(low.y, high.y)};
  const Vec2 edges[] = {{low.x, along.y}, {high.x, along.y}, {along.x, low.y}, {along.x, high.y}};
  LogDebug("fumble: taps the edge of a panel");
  TapUnlessButton(glm::clamp(edges[dice_.Int(0, 4)], Vec2(0), kScreenSize));
}

void Fumbler::WhileCarrying(const Thing& tool) {
  if (!Slips(0.04f)) return;
  const Vec2 here = hand_.position();
  const int slip = dice_.Int(0, 6);
  LogDebug("fumble {} while carrying {}", slip, tool.description());
  switch (slip) {
    case 0:
      hand_.Release();
      throw TryAgain{"dropped the tool"};
    case 1:
      return Regrab(tool);
    case 2:
      hand_.Move(Anywhere());
      return hand_.Move(here);
    case 3:
      return BrushAnotherTarget(tool);
    case 4:
      hand_.LookAway(dice_.Float(0, 1));
      throw TryAgain{"looked away"};
    default:
      OpenAndClose([&] { hand_.PressKey(Key::Back); }, "No");
      if (!hand_.IsDown()) throw TryAgain{"pressed the back key"};
  }
}

void Fumbler::Fidget() {
  FidgetOnce();
  // A press let go comes through in the next frame.
  hand_.Wait(0.05f);
  CloseWhatSlipsOpened();
}

// A slip may open a popup, or leave a tool where the next press opens one: a child closes it
// before going on. What was open as the step began is the script's own.
void Fumbler::CloseWhatSlipsOpened() {
  for (const char* closer : kClosers) {
    if (std::ranges::count(openAtStep_, closer) == 0 && Thing(closer).IsActive()) Close(closer);
  }
}

void Fumbler::FidgetOnce() {
  const int slip = dice_.Int(0, 7);
  LogDebug("fidget {}", slip);
  switch (slip) {
    case 0:
      return TapUnlessButton(Anywhere());
    case 1:
    case 2:
      return TryATool();
    case 3:
      return OpenAndClose([&] { hand_.PressKey(Key::Back); }, "No");
    case 4:
      if (const auto pause = ReachFor(Thing("Pause").node()).point) {
        OpenAndClose([&] { hand_.Tap(*pause); }, "Resume");
      }
      return;
    case 5:
      return FoldSettingsOutAndBack();
    default:
      return hand_.LookAway(dice_.Float(0, 1));
  }
}

// Buttons lead out of the level or pay coins, which is choosing and not fumbling.
void Fumbler::TapUnlessButton(Vec2 point) {
  const Node* handler = HandlerAt(point);
  if (!handler || !handler->Get<Button>()) hand_.Tap(point);
}

// Whether or not its turn has come.
void Fumbler::TryATool() {
  const auto tools = ActiveNodesWhere(
      [](const Node& node) { return node.Get<PointerEvents>() && ReachFor(&node).point; });
  if (tools.empty()) return;
  const Vec2 point = *ReachFor(tools[dice_.Int(0, static_cast<int>(tools.size()))]).point;
  if (const Node* handler = HandlerAt(point); handler && handler->Get<Button>()) return;
  hand_.Press(point);
  // Between steps it is only tugged at, since the script is not looking for it to land.
  const Vec2 tug = glm::clamp(point + Vec2(20, -10), Vec2(0), kScreenSize);
  if (dice_.Chance(0.5f)) hand_.Glide(inStep_ ? Anywhere() : tug, kHastySpeed);
  hand_.Release();
}

void Fumbler::OpenAndClose(const Action& open, const Thing& closeButton) {
  const Hand::Absorbed absorbed(hand_);
  open();
  if (!hand_.WaitUntil([&] { return closeButton.IsActive(); }, 0.3f)) return;
  hand_.Release();
  hand_.Wait(dice_.Float(0, 1.5f));
  Close(closeButton);
}

void Fumbler::Close(const Thing& closeButton) {
  const Hand::Absorbed absorbed(hand_);
  hand_.Release();
  for (int tries = 0; tries < 5 && closeButton.IsActive(); ++tries) {
    hand_.WaitUntil([&] { return closeButton.IsReachable(); }, 1);
    if (const auto point = ReachFor(closeButton.node()).point) hand_.Tap(*point);
    hand_.WaitUntil([&] { return !closeButton.IsActive(); }, 1);
  }
  if (closeButton.IsActive()) throw Failure("\"" + closeButton.description() + "\" closes nothing");
}

// The eye's levels have no pause button, but every clinic has the gear, which folds the settings
// out; the hopper's opens a panel with a close button. Its music button is flicked off and on
// again on the way, since a child cannot leave a button alone.
void Fumbler::FoldSettingsOutAndBack() {
  const Thing gear("Settings"), close("CloseSettings");
  if (!gear.IsReachable()) return;
  const Hand::Absorbed absorbed(hand_);
  hand_.Release();
  hand_.Tap(*ReachFor(gear.node()).point);
  const auto tapWhenReachable = [&](const Thing& button) {
    if (!hand_.WaitUntil([&] { return button.IsReachable(); }, 1)) return false;
    hand_.Tap(*ReachFor(button.node()).point);
    hand_.Wait(dice_.Float(0.1f, 0.6f));
    return true;
  };
  // The hopper's shows the switch that the music is at.
  const auto flickMusic = [&] {
    for (const char* music : {"Music", "MusicOn", "MusicOff"}) {
      if (Thing(music).IsReachable()) return tapWhenReachable(Thing(music));
    }
    return false;
  };
  hand_.Wait(0.5f);
  if (dice_.Chance(0.5f) && flickMusic()) flickMusic();
  tapWhenReachable(close.IsReachable() ? close : gear);
  if (close.IsActive()) throw Failure("\"CloseSettings\" closes nothing");
}

void Fumbler::Regrab(const Thing& tool) {
  hand_.Release();
  hand_.Wait(dice_.Float(0, 0.25f));
  const auto point = ReachFor(tool.node()).point;
  if (!point) throw TryAgain{"dropped the tool"};
  hand_.Press(*point);
}

void Fumbler::BrushAnotherTarget(const Thing& tool) {
  const auto targets = ActiveNodesWhere([](const Node& node) {
    const auto* collider = node.Get<Collider>();
    return collider && collider->IsLive() && !node.Get<Body>();
  });
  if (targets.empty()) return;
  const Node& target = *targets[dice_.Int(0, static_cast<int>(targets.size()))];
  const Vec2 way = ScreenBoundsOf(*target.Get<Collider>()).Centre() - tool.Spot();
  hand_.Glide(glm::clamp(hand_.position() + way, Vec2(0), kScreenSize), kHastySpeed);
  hand_.Wait(dice_.Float(0, 0.1f));
}

}  // namespace playthrough
