#include "foot/surgeries/common/kidney_dish.h"

#include "foot/shell/scenes/frame.h"

namespace foot {
namespace {

// Inside the basin, hidden by it, and out on the blanket at its left, clear of the screen's edge,
// so that the tweezers that bring things to it, held with their handles to the right, stay on the
// screen.
constexpr Vec2 kInBasin{-150, kTrayPlace.y - 10};
constexpr Vec2 kOnBlanket{-380, kTrayPlace.y + 120};

// The whole way between the two.
const float kWay = std::hypot(kOnBlanket.x - kInBasin.x, kOnBlanket.y - kInBasin.y);
// How far the dish tips over the basin on its way in, to pour what it holds into it.
constexpr float kPourDegrees = -35;

// Fades the dish out over the last stretch of its way into the basin, and in as it leaves it. On
// its way in it tips towards the basin, more the nearer it comes; it leaves level.
class SeenOutOfTheBasin final : public Component {
 public:
  Vec3 start;

 private:
  void OnUpdate() override {
    const Vec3 way = node().LocalPosition() - start;
    const float out = std::sqrt(way.x * way.x + way.y * way.y);
    node().Require<CanvasGroup>().alpha = std::clamp(out / 90.f, 0.f, 1.f);
    const bool goingIn = out < lastOut_ - 0.01f;
    const bool resting = std::abs(out - lastOut_) <= 0.01f;
    if (!resting) tilt_ = goingIn ? kPourDegrees * std::clamp(1 - out / kWay, 0.f, 1.f) : 0;
    node().SetLocalRotation({0, 0, tilt_});
    lastOut_ = out;
  }

  float lastOut_ = 0;
  float tilt_ = 0;
};

}  // namespace

Node& AddKidneyDish(Node& stage, Vec2 middle) {
  // In the basin's window, over its back wall and under its front one, behind the tools in it, so
  // that the dish is seen to slide into the basin rather than behind it.
  Node* window = stage.Parent() ? stage.Parent()->Descendant("TrayWindow") : nullptr;
  Node& parent = window ? *window : stage;
  Node& dish = parent.Sprite("Plate", "foot/level1/plate")
                   .At(kInBasin - middle)
                   .BoxTrigger({230, 150}, middle);
  // The picture itself is moved, not a child of the dish: what is put on it are its children.
  Image& picture = dish.image();
  picture.SetPivot({0.5f - middle.x / picture.Size().x, 0.5f - middle.y / picture.Size().y});
  dish.Add<CanvasGroup>(0.f);
  dish.Add<SeenOutOfTheBasin>().start = Vec3(kInBasin - middle);
  dish.Add<PositionTweener>(Vec3(kInBasin - middle), Vec3(kOnBlanket - middle),
                            TweenerOptions{.time = 0.4f, .ease = Ease::OutCubic, .enabled = false});
  if (window) dish.SetSiblingIndex(0);
  return dish;
}

}  // namespace foot
