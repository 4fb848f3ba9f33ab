#include <algorithm>

#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/tools/braces_spots.h"
#include "dentist/treatment/tools/braces_tools.h"
#include "kit/kit.h"

namespace dentist {
namespace {

// How far a tooth is out of line.
struct Slant {
  Vec2 shift;
  float degrees;
};

struct Row {
  std::string name;
  Vec2 middle;
  const std::array<ToothPlace, 8>& places;
  std::array<Slant, 6> slants;  // of all but the two back teeth
};

Picture Art(std::string_view name) { return fmt::format("dentist/braces/{}", name); }

// Hangs each tooth from a node that is upright when the tooth is straight.
std::vector<BracesCollider::CrookedTooth> MakeCrooked(const std::array<Ref<Node>, 8>& teeth,
                                                      const Row& row) {
  std::vector<BracesCollider::CrookedTooth> crooked;
  for (const int i : {1, 6, 3, 4, 2, 5}) {
    const ToothPlace& place = row.places[i];
    const Slant& slant = row.slants[i - 1];
    Node& socket = teeth[i]->Parent()->Child("Crooked");
    teeth[i]->SetParent(socket);
    teeth[i]->At(0, 0).Scaled(place.scale.x, place.scale.y).Turned(place.degrees);
    crooked.push_back({socket.At(place.at + slant.shift).Turned(slant.degrees), place.at});
  }
  return crooked;
}

// Fades as its slider takes it off to the left, gone before the screen's edge could cut it.
class FadesLeaving final : public Component {
 private:
  void OnCreate() override { group_ = node().Add<CanvasGroup>(); }
  void OnLateUpdate() override {
    constexpr float kGoneAt = -40;  // it would reach the edge a little further on
    group_->alpha = std::clamp(1 - node().LocalPosition().x / kGoneAt, 0.f, 1.f);
  }

  Ref<CanvasGroup> group_;
};

Node& AddTimer(const TreatmentRoom& room) {
  // It stands on the tray's rim, on his bib beside his chin, clear of his face.
  Node& slider = room.sideTrays.Child("TimerPlace").At(240, -372).Scaled(0.58f).Child("Slider");
  slider.Add<FadesLeaving>();
  Node& watch = slider.Sprite("Timer", Art("stopwatch")).Hidden();
  kit::PopIn(watch).SetEnabled(true);
  auto& timer = watch.Add<BracesTimer>();
  timer.parent = slider;
  timer.imgOfTimer = watch.Sprite("Fill", Art("stopwatch_fill")).image().SetFillAmount(0);
  timer.imgOfTimer->fill = Fill::Clockwise;
  watch.Sprite("Hub", Art("stopwatch_hub"));
  return watch;
}

template <class Spot>
Spot& AddSpot(Node& troubles, const char* tag, DragTool& tool, const Row& row) {
  Spot& spot = troubles.Child(tag).Tagged(tag).At(row.middle).BoxTrigger({200, 60}).Add<Spot>();
  spot.hint = kit::TargetRing(*tool.hint, "TargetRing", 66).At(row.middle);
  return spot;
}

}  // namespace

void AddBracesLevel(const TreatmentRoom& room) {
  auto& cream =
      AddTrayTool<BracesCreamTool>(room, kLeftOfTwo,
                                   {BracesCreamTool::kName, Art("cream_tray"), Art("cream_held"),
                                    Art("cream_squeezed"), -BracesCreamTool::kLanding});
  auto& braces = AddTrayTool<BracesTool>(
      room, kRightOfTwo, {BracesTool::kName, Art("braces_tray"), Art("braces_held")});
  braces.oneRowLeft = Art("braces_tray_one");
  for (DragTool* tool : std::array<DragTool*, 2>{&cream, &braces}) {
    tool->hint = AddRings(room, {});
    tool->finishParticle = AddFinishParticle(room.effects, kMouthMiddle, {460, 360});
  }
  // The way is shown only while nothing else is at work: not while the suction or the oxygen,
  // which may come between the turns, is in his mouth.
  for (auto [tool, target] : {std::pair<DragTool*, const char*>{&cream, BracesCreamTool::kTarget},
                              {&braces, BracesTool::kTarget}}) {
    AddGuideHand(room.effects, tool->node(), target,
                 [tool = Ref(*tool), manager = Ref(room.manager)] {
                   return tool->IsWaiting() && !manager->toolSelected;
                 });
  }
  ReactTo(cream.onWorkBegun, room, kit::Mood::Calm, 3);
  ReactTo(braces.onWorkBegun, room, kit::Mood::Worried, 1.2f);

  Node& creamLayer = AddTroubles(room, cream.Index());
  Node& bracesLayer = AddTroubles(room, braces.Index());
  const auto addRow = [&](const std::array<Ref<Node>, 8>& teeth, const Row& row) {
    auto& creamSpot =
        AddSpot<BracesCreamCollider>(creamLayer, BracesCreamTool::kTarget, cream, row);
    creamSpot.creamImageGO = creamSpot.node().Sprite("Cream", Art("cream_" + row.name)).Scaled(0);
    auto& bracesSpot = AddSpot<BracesCollider>(bracesLayer, BracesTool::kTarget, braces, row);
    bracesSpot.bracesCreamGO = creamSpot.creamImageGO;
    bracesSpot.bracesImageGO =
        bracesSpot.node().Sprite("Braces", Art("braces_" + row.name)).Scaled(0);
    bracesSpot.teethToCorrect = MakeCrooked(teeth, row);
    bracesSpot.timer = AddTimer(room);
  };
  // clang-format off
  addRow(room.mouth.lowerTeeth, {"lower", {0, -212}, kLowerTeeth,
         {{{{-2, 10}, 26}, {{8, -14}, -16}, {{-4, 14}, 20}, {{6, 4}, -24}, {{-4, -16}, 18}, {{2, 12}, -26}}}});
  addRow(room.mouth.upperTeeth, {"upper", {0, 62}, kUpperTeeth,
         {{{{-2, -12}, -24}, {{6, 22}, 18}, {{-12, -12}, -19}, {{12, -4}, 23}, {{0, 24}, -20}, {{4, -12}, 22}}}});
  // clang-format on
}

}  // namespace dentist
