#include "care/care.h"

#include <algorithm>
#include <optional>

namespace playthrough::care {
namespace {

// Where the shower's water lands, below its holder.
constexpr Vec2 kJet{0, -130};
// Six designed levels, then made-up ones for good.
constexpr int kLastIndex = 6;
constexpr const char* kSharedFile = "shared img.png";

}  // namespace

const Clinic& CareGame() {
  static const Clinic clinic{
      .name = "care",
      .order = 6,
      .card = "CareCard",
      .modeKey = "MODE_4_unlock",
      .price = 200,
      .selectionScene = "ModeSelection",
      .event = "",
      // The index stops at the first made-up level, the seventh.
      .keysAfter =
          [](int level) {
            return Save{{"CurrentLevelIndex_Hyper", std::min(level, kLastIndex)}};
          },
      .reward = 100,
      .isComplete = [] { return Active("CompletePanel").holds(); },
      .doneButton = "CompletePanel/Home",
      // Levels 0 to 6; the seventh is the first made-up one.
      .campaignLevels = 7,
  };
  return clinic;
}

void Start(Player& player) {
  player.WaitUntil(InScene("Gameplay_Hyper") && Reachable("Start"), 10);
  player.Shot("the patient");
  player.TapUntil("Start", Active("InGame"));
}

// Or, once it holds its target, its look has left it for the target.
void AwaitTool(Player& player, const std::string& tool, const std::string& look) {
  const Condition holding{tool + " holds its target", [=] {
                            return Active(tool).holds() && !Thing(tool + "/" + look).IsActive();
                          }};
  player.WaitUntil(Shown(tool + "/" + look) || holding, 6);
  player.Wait(1);
}

// The tools' tips are at their holders, but for the shower's water.
void PressOver(Player& player, const std::string& tool, Vec2 at) {
  const Vec2 tip = tool == "Shower" ? kJet : Vec2(0);
  player.PressAt(at - tip - (tool == "PinPicker" ? Vec2(0) : kAbove));
}

// Nearest first, so that the tool travels over the skin from one target to the next, as a child
// would, and is seen on each as it goes.
void Sweep(Player& player, const std::string& tool, const std::string& targets) {
  std::vector<Thing> left = Thing::All(targets);
  std::optional<Vec2> from;
  while (!left.empty()) {
    if (!Active(tool).holds()) return;
    std::erase_if(
        left, [](const Thing& target) { return !target.HasLiveTrigger() || !target.IsActive(); });
    if (left.empty()) return;
    const auto next = from ? std::ranges::min_element(left, {},
                                                      [&](const Thing& target) {
                                                        const Vec2 off = target.Position() - *from;
                                                        return off.x * off.x + off.y * off.y;
                                                      })
                           : left.begin();
    const Vec2 at = next->Position();
    left.erase(next);
    // The shower washes a patch when its water first touches it, and a clumsy stroke may leave it
    // over a patch that the soap brought out under it: so each stroke of it comes from beside the
    // patch, as a child's would, and crosses it.
    const float lead = tool == "Shower" ? 150.f : 30.f;
    PressOver(player, tool, at + Vec2{-lead, 0});
    player.MoveFinger({lead + 30, 0}, tool == "Shower" ? 400 : 200);
    player.Release();
    player.Wait(0.15f);
    from = at;
  }
}

Condition Done(const std::string& tool) { return Active("CompletePanel") || !Active(tool); }

// Each attempt begins by looking at what is left: a fumble may have finished the level, and a
// press where its last target was would land on the complete panel.

// Each stroke that leaves a splash of mud brings out foam; the soap is rubbed across each splash
// towards the middle of the foot, so that it stays on the foot.
void Lather(Player& player, const Condition& next) {
  AwaitTool(player, "Soap");
  player.Step("lather the foot", next, [&] {
    for (const Thing& mud : Thing::All("Skin")) {
      if (!Active("Soap").holds()) return;
      if (!mud.HasLiveTrigger() || !mud.IsActive()) continue;
      const float toward = mud.Position().x > Thing("Foot").Position().x ? -1.f : 1.f;
      PressOver(player, "Soap", mud.Position() + Vec2{-30 * toward, 0});
      player.MoveFinger({190 * toward, 0});
      player.Release();
    }
    player.Shot("foam");
  });
}

void Rinse(Player& player, const Condition& next) {
  AwaitTool(player, "Shower");
  player.Shot("the shower");
  player.Step("rinse the foam off", next, [&] { Sweep(player, "Shower", "Foam"); });
}

void Shave(Player& player, const Condition& next) {
  AwaitTool(player, "Trimmer");
  player.Shot("hairs");
  player.Step("shave the hairs", next, [&] { Sweep(player, "Trimmer", "Hair"); });
}

void Clip(Player& player, const Condition& next) {
  AwaitTool(player, "NailCutter");
  player.Shot("long nails");
  // One nail at a time, with the jaws on its tip.
  player.Step("clip the nails", next, [&] {
    for (const Thing& tip : Thing::All("Tip")) {
      if (!Active("NailCutter").holds()) return;
      if (!tip.HasLiveTrigger() || !tip.IsActive()) continue;
      PressOver(player, "NailCutter", tip.Position());
      player.Wait(0.3f);
      player.Release();
      player.Wait(0.5f);
    }
    player.Shot("clipped");
  });
}

// To and fro over every dirty nail, row by row from its top to its bottom, as wide as the nail,
// so that the brush stays on the toes.
void Scrub(Player& player, const Condition& next) {
  AwaitTool(player, "Scrubber");
  player.Shot("dirty nails");
  player.Step("scrub the nails", next, [&] {
    for (const Thing& nail : Thing::All("Dirt")) {
      if (!nail.IsActive()) continue;
      const auto [low, high] = nail.PictureArea();
      const float width = std::clamp(high.x - low.x, 24.f, 72.f);
      const float height = std::clamp(high.y - low.y, 24.f, 66.f);
      PressOver(player, "Scrubber", nail.Position() + Vec2{-width / 2, height / 2});
      for (int row = 0; row < 6 && nail.IsActive(); ++row) {
        player.MoveFinger({width, 0}, 400);
        player.MoveFinger({-width, -height / 6}, 400);
      }
      player.Release();
    }
    player.Shot("scrubbed");
  });
}

// The tweezers take hold, and squeeze for as long as the finger stays down.
void Squeeze(Player& player, const Condition& next) {
  AwaitTool(player, "Tweezer");
  player.Shot("a pimple");
  player.Step("squeeze the pimple", next, [&] {
    if (!Active("Swelling").holds()) return;
    PressOver(player, "Tweezer", Thing("Swelling").Position());
    player.Wait(0.6f);
    player.Shot("squeezing");
    player.Wait(1.6f);
    player.Release();
  });
}

// Grips each piece, then puts the finger on the middle of the picker's picture, where a child
// takes hold of it, and pulls up quickly.
void PullOut(Player& player, const std::string& picker, const std::string& piece,
             const Condition& next) {
  AwaitTool(player, picker, "Front");
  player.Shot(piece);
  player.Step("pull out every " + piece, next, [&] {
    for (const Thing& bit : Thing::All(piece)) {
      if (!Active(picker).holds()) return;
      if (!bit.HasLiveTrigger()) continue;
      PressOver(player, picker, bit.Position());
      player.Release();
      player.Wait(0.8f);
      player.Shot("gripped");
      const auto [low, high] = Thing(picker + "/Front").PictureArea();
      player.PressAt((low + high) / 2.f);
      player.MoveFinger({0, 80}, 1200);
      player.Release();
      player.Wait(0.6f);
    }
  });
}

void ClipNail(Player& player, const Condition& next) {
  AwaitTool(player, "Clipper");
  player.Shot("a long nail");
  player.Step("clip the long nail", next, [&] {
    if (!Active("Clipper").holds()) return;
    PressOver(player, "Clipper", Thing("LongNail").Position());
    player.Release();
    player.Wait(0.5f);
    player.Shot("holding the nail");
    // On the clippers, which now hold the nail, then a flick of more than 50 pixels within one
    // frame.
    player.PressAt(Thing("Nail/Look").Position() + Vec2{0, -40});
    player.MoveFinger({0, -90}, 9000);
    player.Wait(0.1f);
    player.Release();
    player.Wait(0.4f);
  });
}

void Cream(Player& player, const Condition& next) {
  AwaitTool(player, "Cream");
  player.Shot("dry skin");
  player.Step("rub the cream in", next, [&] {
    if (!Active("DrySkin").holds()) return;
    PressOver(player, "Cream", Thing("DrySkin").Position() + Vec2{-90, 70});
    for (int row = 0; row < 7 && Active("DrySkin").holds(); ++row) {
      player.MoveFinger({180, 0}, 500);
      player.MoveFinger({-180, -24}, 500);
    }
    player.Release();
    player.Shot("creamed");
  });
}

// With nothing drawing the game there is no picture to write, and nothing is written.
void Share(Player& player) {
  player.WaitUntil(Reachable("CompletePanel/Share"), 6);
  player.Expect(
      {"nothing is shared before the button is pressed", [] { return !IsInCache(kSharedFile); }});
  player.Tap("CompletePanel/Share");
  player.Wait(0.2f);
  player.Expect({"\"shared img.png\" is in the cache folder when, and only when, the game is drawn",
                 [] { return IsInCache(kSharedFile) == IsDrawn(); }});
  player.Expect({"the button is ticked once the picture is shared",
                 [] { return Shown("CompletePanel/Share/Tick").holds() == IsDrawn(); }});
}

void PlayWhatComes(Player& player) {
  Start(player);
  const std::vector<std::pair<std::string, std::function<void(const Condition&)>>> turns{
      {"Soap", [&](const Condition& next) { Lather(player, next); }},
      {"Shower", [&](const Condition& next) { Rinse(player, next); }},
      {"Trimmer", [&](const Condition& next) { Shave(player, next); }},
      {"NailCutter", [&](const Condition& next) { Clip(player, next); }},
      {"Scrubber", [&](const Condition& next) { Scrub(player, next); }},
      {"Tweezer", [&](const Condition& next) { Squeeze(player, next); }},
      {"GlassPicker",
       [&](const Condition& next) { PullOut(player, "GlassPicker", "GlassPiece", next); }},
      {"PinPicker", [&](const Condition& next) { PullOut(player, "PinPicker", "PinPiece", next); }},
      {"Clipper", [&](const Condition& next) { ClipNail(player, next); }},
      {"Cream", [&](const Condition& next) { Cream(player, next); }},
  };
  std::vector<std::string> played;
  while (!Active("CompletePanel").holds()) {
    const auto coming = std::ranges::find_if(turns, [&](const auto& turn) {
      return Active(turn.first).holds() && std::ranges::count(played, turn.first) == 0;
    });
    if (coming == turns.end()) {
      player.Wait(0.2f);
      continue;
    }
    played.push_back(coming->first);
    coming->second(Done(coming->first));
  }
}

}  // namespace playthrough::care
