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

// Drags the tool with the finger to each edge of the screen and a corner, and lets it go at the
// sides and the bottom: the whole tool stays in view, held or let go. A press anywhere brings the
// tool to the finger.
void DragOffEveryEdge(Player& player, const std::string& tool,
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
  for (const auto& [edge, to, letGo] : edges) {
    const std::string what = tool + " dragged off the " + edge;
    player.PressAt({kMiddleX, kMiddleY - 300});
    player.MoveFinger(to - Vec2{kMiddleX, kMiddleY - 300}, 2400);
    player.Wait(0.2f);
    player.Expect({what + " is wholly in view", [&] { return WhollyInView(pictures); }});
    // Not over the banner or the bar.
    if (!letGo) player.MoveFinger(Vec2{kMiddleX, kMiddleY} - to, 2400);
    player.Release();
    player.Wait(0.3f);
    player.Expect({what + " and let go is wholly in view", [&] { return WhollyInView(pictures); }});
  }
}

// The tool's turn: its drags, then, if the drags have not done its work already, the work.
using Turn = std::function<void(Player&, const Condition&)>;
void DragThenTreat(Player& player, const std::string& tool,
                   const std::vector<std::string>& pictures, const Turn& treat,
                   const Condition& next, const std::string& look = "Look") {
  AwaitTool(player, tool, look);
  DragOffEveryEdge(player, tool, pictures);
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
