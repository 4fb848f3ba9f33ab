#include "foot/surgeries/common/kidney_dish.h"

#include "foot/shell/scenes/frame.h"

namespace foot {
namespace {

// Inside the basin, hidden by it, and out on the blanket beside it, clear of the screen's edge.
constexpr Vec2 kInBasin{150, kTrayPlace.y - 10};
constexpr Vec2 kOnBlanket{380, kTrayPlace.y + 120};

// Fades the dish out over the last stretch of its way into the basin, and in as it leaves it.
class SeenOutOfTheBasin final : public Component {
 private:
  void OnUpdate() override {
    const Vec3 way = node().LocalPosition() - Vec3(kInBasin);
    const float out = std::sqrt(way.x * way.x + way.y * way.y);
    node().Require<CanvasGroup>().alpha = std::clamp(out / 90.f, 0.f, 1.f);
  }
};

}  // namespace

Node& AddKidneyDish(Node& stage) {
  Node& dish = stage.Sprite("Plate", "foot/level1/plate").At(kInBasin).BoxTrigger({230, 150});
  dish.Add<CanvasGroup>(0.f);
  dish.Add<SeenOutOfTheBasin>();
  dish.Add<PositionTweener>(Vec3(kInBasin), Vec3(kOnBlanket),
                            TweenerOptions{.time = 0.4f, .ease = Ease::OutCubic, .enabled = false});
  return dish;
}

}  // namespace foot
