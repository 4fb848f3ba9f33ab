#include <optional>

#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/scenes/bone_panel_parts.h"
#include "kit/kit.h"

namespace foot::tool_dirt::bone {
namespace {

// A still picture of what `from` shows, each part as it is seen, under `to`; the tools of the board
// are not its own.
void CopyPictures(const Node& from, Node& to) {
  for (int i = 0; i < from.ChildCount(); ++i) {
    const Node& part = from.ChildAt(i);
    if (!part.IsSwitchedOn() || part.name == "Tools") continue;
    const auto* look = part.Get<Image>();
    const bool drawn = look && look->IsEnabled() && look->picture;
    Node& copy = drawn ? to.Sprite(part.name, look->picture) : to.Child(part.name);
    copy.At(part.LocalPosition())
        .Turned(part.LocalRotation().z)
        .Scaled(part.LocalScale().x, part.LocalScale().y);
    if (drawn) {
      copy.image().color = look->color;
      copy.image().color.a = look->ShownAlpha();
    }
    CopyPictures(part, copy);
  }
}

// Once the panel has closed, the mended leg shows its cast: the x-ray of the mended bone, as the
// board last showed it, fades away over the leg as the cast is wrapped on, so that the one turns
// into the other.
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
    // Where the x-ray still lies on the leg, in the cast's frame: from there up.
    std::optional<float> under;
    if (film_) {
      // From the toes up, as the scan came, the x-ray lifts off the leg.
      lifted_ = std::min(1.f, lifted_ + DeltaTime() / kLifting);
      const float edge = kFilmFoot + (kFilmTop - kFilmFoot) * Eased(Ease::InOutQuad, lifted_);
      film_->Require<RectMask>().area = {{-kFilmWide, edge}, {kFilmWide, kFilmTop}};
      under = cast->WorldToLocal(film_->LocalToWorld({0, edge, 0})).y;
      // A line of light rides the edge, as it ran inside the scanner.
      line_->SetPosition(film_->LocalToWorld({0, edge, 0}));
      if (lifted_ >= 1) {
        film_->Destroy();
        line_->Destroy();
        film_ = {};
      }
    }
    if (cast->IsActive()) {
      // Wrapped on from the ankle up, solid all the way, just behind the x-ray's lifting edge.
      wrapped_ = under ? std::clamp((*under - kBottom) / (kTop - kBottom), 0.f, 1.f)
                       : std::min(1.f, wrapped_ + DeltaTime() / kWrapping);
      const float top = kBottom + (kTop - kBottom) * wrapped_;
      cast->Require<RectMask>().area = {{-kWide, kBottom}, {kWide, top}};
      // The roll is seen only while it wraps, never waiting beside the x-ray.
      roll->SetActive(wrapped_ > 0 && wrapped_ < 1);
      roll->SetLocalPosition({at.x, at.y + top, 0});
      return;
    }
    // It goes on as the board goes.
    const auto* look = closeUp->Get<CanvasGroup>();
    const bool open =
        closeUp->IsActive() && closeUp->LocalScale().x > 0 && (!look || look->alpha == 1);
    opened_ = opened_ || open;
    if (!opened_ || open) return;
    LeaveTheFilm();
    cast->Require<RectMask>().area = {{-kWide, kBottom}, {kWide, kBottom}};
    cast->SetActive(true);
    if (twinkles) twinkles->SetActive(true);
  }

  // The board's picture, where it lay, at its size.
  void LeaveTheFilm() {
    Node* holder = closeUp->Parent();
    if (!holder || !closeUp->image().picture) return;
    Node& film = holder->Sprite("MendedFilm", closeUp->image().picture)
                     .At(closeUp->LocalPosition())
                     .Scaled(kPanelScale);
    CopyPictures(*closeUp, film);
    film.Add<RectMask>(Vec2{0, 0}).area = {{-kFilmWide, kFilmFoot}, {kFilmWide, kFilmTop}};
    film_ = film;
    line_ = holder->Sprite("LiftingLine", Art("scan_line")).Scaled(kLineWide, 1.6f);
    line_->SetPosition(film.LocalToWorld({0, kFilmFoot, 0}));
  }

  // The cast's reach round its middle, and the time it takes to wrap with no x-ray over it.
  static constexpr float kWide = 140, kBottom = -170, kTop = 170;
  static constexpr float kWrapping = 0.35f;
  // The x-ray's lifting off the leg, a little longer than the wrapping, and its reach in the
  // board's frame, past its toes and the hem.
  static constexpr float kLifting = 0.5f;
  static constexpr float kFilmWide = 360, kFilmFoot = -680, kFilmTop = 560;
  // How much wider than the scanner's the line is, to reach across the leg and its cast.
  static constexpr float kLineWide = 1.3f;
  Ref<Node> film_, line_;
  float lifted_ = 0;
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
