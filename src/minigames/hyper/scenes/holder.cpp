#include "kit/kit.h"
#include "minigames/hyper/move_me.h"
#include "minigames/hyper/scene_components.h"
#include "minigames/hyper/scenes/parts.h"
#include "minigames/hyper/share_screen_shot.h"

namespace hyper {

Node& DoneEffect(Node& world, std::string name) {
  Node& effect = kit::SparkleBurst(world, std::move(name)).node();
  effect.Add<AudioSource>(Clip("minigames/hyper/done"));
  return effect;
}

namespace {

// A tool that is done clears as it shrinks away, so that it is seen to be put away rather than to
// jump to a small picture of itself.
class ClearsAsItGoes final : public Component {
 private:
  void OnLateUpdate() override {
    const MoveMe* holder = node().Get<MoveMe>();
    if (!holder || !holder->HandedOver()) return;
    const float alpha = std::clamp((node().LocalScale().x - 0.2f) / 0.6f, 0.f, 1.f);
    Clear(node(), alpha);
  }

  static void Clear(Node& at, float alpha) {
    if (Image* image = at.Get<Image>()) image->color.a = std::min(image->color.a, alpha);
    for (int i = 0; i < at.ChildCount(); ++i) Clear(at.ChildAt(i), alpha);
  }
};

}  // namespace

Node& Holder(Node& parent, std::string name, Vec2 rest, Tags tags) {
  Node& holder = parent.Child(std::move(name)).At(rest.x, rest.y).Hidden();
  holder.SetLocalScale(Vec3(0, 0, 0));
  holder.Add<Body>().kinematic = true;
  holder.Add<TagAssigner>(tags);
  auto& move = holder.Add<MoveMe>();
  move.Difference_Value_X = kFingerOffset.x;
  move.Difference_Value_Y = kFingerOffset.y;
  move.tweenPlayer = holder.Add<shell::TweenPlayer>(
      shell::TweenRecipe{.callType = shell::CallType::WhenEnabled,
                         .tweenType = shell::TweenType::ScaleTo,
                         .tweenValue = Vec3(1, 1, 1),
                         .duration = 0.3f,
                         .easeType = Ease::OutBack,
                         .callbackTrigger = shell::CallbackTrigger::oncomplete});
  holder.Add<ClearsAsItGoes>();
  return holder;
}

// Measured once the tool has grown to its size.
void KeepInView(Node& holder, Node& picture) {
  auto& keep = holder.Add<Boundaries>();
  keep.Rendera = picture;
  keep.topClear = kToolsClearOfTop;
  keep.edgeClear = kToolsClearOfEdges;
  keep.SetEnabled(false);
  HolderOf(holder)->tweenPlayer->eventCallbacks.Add(keep, &Component::SetEnabled, true);
}

namespace {

// Where the dish on the bath mat holds what is clipped and pulled out, in the world's pixels.
constexpr Vec2 kDish{-236, -548};

// A piece that has come away: once its body is let go to fall, it flies into the dish on the bath
// mat and lies there, so that nothing lands on the patient or drops past the screen's edge.
class GoesOnceLoose final : public Component {
 public:
  float time = 0.45f;
  DishWay way;
  Ref<Node> keeper;

 private:
  void OnUpdate() override {
    Body* body = node().Get<Body>();
    if (!body) return;
    if (!flying_) {
      if (body->kinematic || body->gravityScale <= 0) return;
      loose_ += DeltaTime();
      if (loose_ < way.after) {
        node().Rotate({0, 0, way.spin * DeltaTime()});
        return;
      }
      flying_ = true;
      if (keeper) node().SetParent(*keeper);
      body->kinematic = true;
      body->velocity = {};
      from_ = node().Position();
      // Each piece lies at its own place in the dish.
      const Vec2 place =
          (kDish + Vec2(RandomFloatIncluding(-34, 34), RandomFloatIncluding(-8, 10))) * kArtScale;
      to_ = Vec3(place.x, place.y, from_.z);
      scale_ = node().LocalScale();
      turn_ = node().Rotation().z;
    }
    if (age_ >= time) return;
    age_ = std::min(time, age_ + DeltaTime());
    const float t = age_ / time;
    const Vec3 line = glm::mix(glm::vec3(from_), glm::vec3(to_), t);
    // Up and over, into the dish.
    const float hop = 0.9f * std::sin(t * 3.14159f);
    node().SetPosition({line.x, line.y + hop, line.z});
    node().SetLocalScale(scale_ * (1 - 0.35f * t));
    node().SetRotation({0, 0, turn_ + way.lies * t});
    // Once it lies in the dish, a piece that nothing else keeps is the dish's, and goes with it.
    if (age_ < time || keeper) return;
    if (Node* dish = SceneRoot().Descendant("Dish")) node().SetParent(*dish);
  }

  bool flying_ = false;
  float age_ = 0;
  Vec3 from_, to_, scale_;
  float turn_ = 0;
  float loose_ = 0;
};

// It is there while the tool in play lies in it, and goes at once when the tool is taken out or
// done, so that no empty tray is left on the screen. It sits round the tool's picture, tall or
// low as the tool is.
class Tray final : public Component {
 public:
  float fade = 0.25f;
  Picture tall, low;

 private:
  void OnLateUpdate() override {
    const LevelFlow* flow = LevelFlow::Running();
    Node* tool = flow && !flow->HasEnded() ? flow->ToolInPlay() : nullptr;
    bool holds = false;
    // Nor while the patient's picture is taken for the complete panel, which shows the patient
    // alone.
    const bool photo = ShareScreenShot::instance && ShareScreenShot::instance->TakingPatient();
    if (tool && tool->IsActive() && !photo) {
      // Each tool comes out where it waits.
      const auto [rest, _] = rests_.try_emplace(tool, Vec2(tool->LocalPosition()));
      // Its tip, at the top or the foot of its picture.
      const Vec2 off = glm::abs(rest->second - kTray);
      const bool waitsHere = off.x < kTraySize.x / 2 && off.y < kTraySize.y;
      const bool handedOver = HolderOf(*tool) && HolderOf(*tool)->HandedOver();
      holds =
          waitsHere && !handedOver && glm::distance(Vec2(tool->LocalPosition()), rest->second) < 1;
      if (holds) Fit(*tool);
    }
    // It comes in softly with its tool, and is gone the moment the tool leaves it: an empty card
    // fading behind a tool already in the finger reads as something left behind.
    Image& image = node().image();
    image.color.a = holds ? std::min(1.f, image.color.a + DeltaTime() / fade) : 0.f;
  }

  // Round the picture as it will be once grown, however far it has grown in.
  void Fit(const Node& tool) {
    const float grown = tool.LocalScale().x;
    if (grown < 0.05f) return;
    const Rect area = WorldAreaOf(tool);
    const Vec2 tip(tool.Position());
    const Vec2 middle = tip + (area.Centre() - tip) / grown;
    const float height = area.Size().y / grown / kArtScale;
    node().SetPosition({middle.x, middle.y, node().Position().z});
    node().image().picture = height > kLowTray ? tall : low;
  }

  // Pictures up to this tall, in the world's pixels, lie in the low tray.
  static constexpr float kLowTray = 200;
  std::map<const Node*, Vec2> rests_;
};

}  // namespace

void GoesIntoTheDish(Node& piece, const DishWay& way) {
  auto& loose = piece.Add<GoesOnceLoose>();
  loose.way = way;
  if (way.keeper) loose.keeper = Ref(*way.keeper);
}

Node& AddTray(Node& parent, Node& tools) {
  Node& tray = parent.Sprite("Tray", Art("tray")).At(kTray.x, kTray.y);
  tray.SetSiblingIndex(tools.SiblingIndex());
  tray.image().color.a = 0;
  auto& fit = tray.Add<Tray>();
  fit.tall = Art("tray");
  fit.low = Art("tray_low");
  return tray;
}

}  // namespace hyper
