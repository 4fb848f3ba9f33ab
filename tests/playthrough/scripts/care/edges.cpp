#include <algorithm>

#include "care/care.h"

namespace playthrough::care {
namespace {

// The banner covers the top of the screen.
constexpr float kBannerHeight = 100;
constexpr float kMiddleX = 360, kMiddleY = 640;

// Whether every picture of the tool lies wholly on the screen, below the banner.
bool WhollyInView(const std::vector<std::string>& pictures) {
  return std::ranges::all_of(pictures, [](const std::string& picture) {
    const auto [low, high] = Thing(picture).PictureArea();
    return low.x >= -1 && low.y >= -1 && high.x <= 721 && high.y <= 1281 - kBannerHeight;
  });
}

// The finger's way from the bottom middle of the screen to `to`: along the bottom, up the nearer
// side and along the top, round the patient, so that a drag tests the edges and not the tool's
// work on the patient.
constexpr Vec2 kStart{kMiddleX, 120};
std::vector<Vec2> WayTo(Vec2 to) {
  if (to.y <= kStart.y + 200) return {{to.x, kStart.y}, to};
  const float side = to.x < kMiddleX ? 0.f : 720.f;
  return {{side, kStart.y}, {side, to.y}, to};
}

void Travel(Player& player, Vec2& at, const std::vector<Vec2>& way) {
  for (const Vec2 next : way) {
    player.MoveFinger(next - at, 2400);
    at = next;
  }
}

// Drags the tool with the finger to each edge of the screen and a corner, and lets it go at the
// sides and the bottom: the whole tool stays in view, held or let go. A press anywhere brings the
// tool to the finger. Gives whether the tool is still in play.
bool DragOffEveryEdge(Player& player, const std::string& tool,
                      const std::vector<std::string>& pictures) {
  const struct {
    const char* edge;
    Vec2 to;
    bool letGo;
  } edges[] = {
      {"left", {0, kMiddleY}, true},   {"right", {720, kMiddleY - 200}, true},
      {"bottom", {kMiddleX, 0}, true}, {"top", {kMiddleX + 100, 1280}, false},
      {"top left", {0, 1280}, false},  {"bottom right", {720, 0}, true},
  };
  // A drag that still finishes the tool's work ends its turn; from then on the tool is on its way
  // out, and the next one is not this one.
  const auto inPlay = [&] { return Thing(tool).HasLiveTrigger(); };
  for (const auto& [edge, to, letGo] : edges) {
    if (!inPlay()) return false;
    const std::string what = tool + " dragged off the " + edge;
    Vec2 at = kStart;
    player.PressAt(at);
    Travel(player, at, WayTo(to));
    player.Wait(0.2f);
    if (inPlay()) {
      player.Expect({what + " is wholly in view", [&] { return WhollyInView(pictures); }});
    }
    // Not over the banner or the bar: back along the top and down the side.
    if (!letGo) {
      const float side = to.x < kMiddleX ? 0.f : 720.f;
      Travel(player, at, {{side, to.y}, {side, kMiddleY}});
    }
    player.Release();
    player.Wait(0.3f);
    if (!inPlay()) return false;
    player.Expect({what + " and let go is wholly in view", [&] { return WhollyInView(pictures); }});
  }
  return true;
}

// The tool's turn: its drags, then, if the drags have not done its work already, the work.
using Turn = std::function<void(Player&, const Condition&)>;
void DragThenTreat(Player& player, const std::string& tool,
                   const std::vector<std::string>& pictures, const Turn& treat,
                   const Condition& next, const std::string& look = "Look") {
  AwaitTool(player, tool, look);
  if (!DragOffEveryEdge(player, tool, pictures)) {
    player.WaitUntil(next, 4);
    return;
  }
  if (next.holds()) return;
  treat(player, next);
}

void FootEdges(Player& player) {
  EnterHub(player);
  EnterClinic(player, CareGame());
  Start(player);
  DragThenTreat(player, "Soap", {"Soap/Look"}, Lather, Active("Shower"));
  DragThenTreat(player, "Shower", {"Shower/Look"}, Rinse, Active("Trimmer"));
  DragThenTreat(player, "Trimmer", {"Trimmer/Look"}, Shave, Active("Tweezer"));
  DragThenTreat(player, "Tweezer", {"Tweezer/Look"}, Squeeze, Active("GlassPicker"));
  const auto pull = [](const std::string& picker, const std::string& piece) {
    return [=](Player& player, const Condition& next) { PullOut(player, picker, piece, next); };
  };
  DragThenTreat(player, "GlassPicker", {"GlassPicker/Front", "GlassPicker/Back"},
                pull("GlassPicker", "GlassPiece"), Active("PinPicker"), "Front");
  DragThenTreat(player, "PinPicker", {"PinPicker/Front", "PinPicker/Back"},
                pull("PinPicker", "PinPiece"), Done("PinPicker"), "Front");
  player.WaitUntil(Reachable("CompletePanel/Home"), 6);
  player.Tap("CompletePanel/Home");
}

void HandEdges(Player& player) {
  EnterHub(player);
  EnterClinic(player, CareGame());
  Start(player);
  DragThenTreat(player, "Clipper", {"Clipper/Look"}, ClipNail, Active("Cream"));
  DragThenTreat(player, "Cream", {"Cream/Look"}, Cream, Done("Cream"));
}

// The foot's six tools, then the hand's two, which come next.
const Script kEdges("care/edges", {FootEdges, HandEdges},
                    {{"MODE_4_unlock", 1}, {"CurrentLevelIndex_Hyper", 4}});

}  // namespace
}  // namespace playthrough::care
