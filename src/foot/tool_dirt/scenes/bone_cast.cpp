#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/bone_panel_parts.h"
#include "kit/kit.h"

namespace foot::tool_dirt::bone {
namespace {

// Once the panel has closed, the mended leg shows its cast.
class CastAfterCloseUp final : public Component {
 public:
  Ref<Node> closeUp;
  // The cast, under a mask that it is wrapped on through.
  Ref<Node> cast;
  Ref<Node> twinkles;
  // The cast's rim, which rides on the edge as it is wrapped on, so that the edge is never a bare
  // cut.
  Ref<Node> roll;
  Vec2 at;  // the cast's middle on the leg

 private:
  void OnLateUpdate() override {
    if (cast->IsActive()) {
      // Wrapped on from the ankle up, solid all the way, under the board's flash.
      wrapped_ = std::min(1.f, wrapped_ + DeltaTime() / kWrapping);
      const float top = kBottom + (kTop - kBottom) * Eased(Ease::OutQuad, wrapped_);
      cast->Require<RectMask>().area = {{-kWide, kBottom}, {kWide, top}};
      roll->SetActive(wrapped_ < 1);
      roll->SetLocalPosition({at.x, at.y + top, 0});
      return;
    }
    // It goes on as the board goes.
    const auto* look = closeUp->Get<CanvasGroup>();
    const bool open =
        closeUp->IsActive() && closeUp->LocalScale().x > 0 && (!look || look->alpha == 1);
    opened_ = opened_ || open;
    if (!opened_ || open) return;
    cast->Require<RectMask>().area = {{-kWide, kBottom}, {kWide, kBottom}};
    cast->SetActive(true);
    if (twinkles) twinkles->SetActive(true);
  }

  // The cast's reach round its middle, and the time it takes to wrap.
  static constexpr float kWide = 140, kBottom = -170, kTop = 170;
  static constexpr float kWrapping = 0.35f;
  bool opened_ = false;
  float wrapped_ = 0;
};

}  // namespace

void AddCast(const LegRoom& room, Node& closeUp) {
  auto& cast = room.Leg(kRight).Add<CastAfterCloseUp>();
  cast.closeUp = closeUp;
  cast.at = {0, 40};
  Node& wrap = room.Leg(kRight).Child("LegCast").At(cast.at).Hidden();
  wrap.Add<RectMask>(Vec2{0, 0});
  wrap.Sprite("Cast", Art("leg_cast"));
  cast.cast = wrap;
  cast.roll = room.Leg(kRight).Sprite("CastRoll", Art("cast_roll")).Hidden();
  cast.twinkles =
      kit::Twinkles(room.Leg(kRight), {260, 320}, "CastTwinkles").node().At(0, 40).Hidden();
}

}  // namespace foot::tool_dirt::bone
