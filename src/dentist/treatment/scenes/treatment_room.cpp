#include "dentist/treatment/scenes/treatment_room.h"

#include "dentist/treatment/tools/gripping_tool.h"
#include "kit/kit.h"

namespace dentist {
namespace {

// From a tool's place on the tray: the tick it gets once its work is done.
constexpr Vec2 kTickPlace{40, -54};

void AddBars(Node& canvas, GameplayMainManager& manager) {
  manager.bar1 = canvas.Child("Bar1").Hidden();
  manager.bar2 = canvas.Child("Bar2").Hidden();
  manager.bar3 = canvas.Child("Bar3").Hidden();
  manager.barNew = canvas.Child("BarNew").Hidden();
}

}  // namespace

TreatmentRoom AddTreatmentRoom(Node& canvas) {
  auto& manager = canvas.Child("GameplayMainManager").Add<GameplayMainManager>();
  const Mouth mouth = AddPatientInChair(canvas);
  Node& troubles = canvas.Child("Troubles");
  // Over the mouth once a filling is done, until the brush comes: over every tooth alike, the
  // new one too.
  Node& oxygen = canvas.Sprite("GreenOxygen", "dentist/mouth/green_oxygen").At(kMouthMiddle);
  manager.greenOxygen = kit::Pulse(oxygen, 1.04f, 1.2f).node().Hidden();
  Node& hints = canvas.Child("Hints");
  Node& sideTrays = canvas.Child("SideTrays");
  Node& freeTools = canvas.Child("FreeTools");
  AddBars(canvas, manager);
  return {manager,
          mouth,
          troubles,
          hints,
          sideTrays,
          freeTools,
          canvas.Child("Work"),
          canvas.Child("Effects"),
          canvas.Child("Popups")};
}

Node& AddTroubles(const TreatmentRoom& room, int index) {
  Node& group = room.troubles.Child(fmt::format("Troubles{}", index)).Hidden();
  room.manager._gandagi.at(index) = group;
  return group;
}

Node& AddRings(const TreatmentRoom& room, const std::vector<Vec2>& places, float radius) {
  Node& rings = room.hints.Child("Rings").Hidden();
  rings.Add<kit::OneRingAtATime>();
  for (const Vec2 place : places) kit::TargetRing(rings, "TargetRing", radius).At(place);
  return rings;
}

namespace {

// Seen only near where it rests: it fades in as it slides in, and out as it slides away, so that
// the screen's edge never cuts it.
class FadesAway final : public Component {
 public:
  FadesAway(float away, float rest) : away_(away), rest_(rest) {}

 private:
  void OnCreate() override { group_ = node().Add<CanvasGroup>(); }
  void OnLateUpdate() override {
    const float x = node().LocalPosition().x;
    group_->alpha = std::clamp((x - away_) / (0.5f * (rest_ - away_)), 0.f, 1.f);
  }

  float away_, rest_;
  Ref<CanvasGroup> group_;
};

}  // namespace

Node& AddDish(const TreatmentRoom& room, std::string name) {
  Node& holder = room.sideTrays.Child("DishHolder").At(kDishHolder);  // on the bib
  Node& dish = holder.Sprite(std::move(name), "dentist/debris/dish").At(kDishAway).Scaled(0.76f);
  dish.Add<FadesAway>(kDishAway.x, (kDishPlace - kDishHolder).x);
  // Beside the chin, not over it, and above the trays' corners.
  dish.Add<PositionTweener>(kDishAway, kDishPlace - kDishHolder,
                            TweenerOptions{.time = 0.5f, .ease = Ease::OutBack, .enabled = false});
  return dish;
}

Node& BarOf(const TreatmentRoom& room, int index) {
  const GameplayMainManager& manager = room.manager;
  if (index <= 4) return *manager.bar1;
  if (index <= 8) return *manager.bar2;
  return index <= 12 ? *manager.bar3 : *manager.barNew;
}

void EnlistTool(const TreatmentRoom& room, TreatmentTool& tool, Vec2 place) {
  tool.node().Hidden().SetParent(BarOf(room, tool.Index()));
  room.manager.bottomTools.at(tool.Index()) = tool.node().At(place);
  Node& tick = BarOf(room, tool.Index()).Sprite("Tick", "dentist/tray/tick").At(place + kTickPlace);
  room.manager.doneTicks.at(tool.Index()) = kit::PopIn(tick.Scaled(0.6f));
  tool._gameplayMainManager = room.manager;
  tool.moveableParent = room.work;
  ReactTo(tool.onWorkDone, room, kit::Mood::Happy, 2.2f);
}

void ReactTo(Event& event, const TreatmentRoom& room, kit::Mood mood, float seconds) {
  event.Add(room.mouth.face, &PatientMood::React, mood, seconds);
}

}  // namespace dentist
