#include "eye/common/keys.h"
#include "eye/common/scenes/test_room.h"
#include "eye/glasses/scenes/games.h"
#include "eye/glasses/tray_glasses_tool.h"

namespace eye {
namespace {

struct Frame {
  const char* shape;
  kit::Hue hue;
  const char* key = "";
};

constexpr std::array<Frame, 6> kFrames{{
    {"round", kit::Hue::Red},
    {"square", kit::Hue::Blue},
    {"cat", kit::Hue::Purple},
    {"heart", kit::Hue::Pink, "heart_glasses_unlock_Eye"},
    {"star", kit::Hue::Gold, "star_glasses_unlock_Eye"},
    {"flower", kit::Hue::Green, "flower_glasses_unlock_Eye"},
}};

constexpr float kOnCard = 0.88f;

// A locked pair is drawn faint on a greyed card, its padlock inside the card's corner.
class DimmedWhileLocked final : public Component {
 public:
  Ref<Node> lock;
  Ref<Image> frame;

 private:
  void OnLateUpdate() override {
    const bool locked = lock->IsSwitchedOn();
    node().image().color = locked ? Color{0.8f, 0.8f, 0.84f, 1} : Color{1, 1, 1, 1};
    frame->color.a = locked ? 0.4f : 1;
  }
};

Node& VideoBadge(Node& card) {
  Node& badge = card.Sprite("VideoBadge", kit::InHue("round", kit::Hue::Purple));
  badge.Sprite("Icon", kit::icon::kVideo);
  badge.Sprite("Padlock", "kit/lock").At(-92, 0).Scaled(0.7f);
  return badge.At(112, -52).Scaled(0.55f);
}

TrayGlassesTool& AddFrame(Node& shelf, const Frame& frame, Vec2 place) {
  const Picture picture = fmt::format("eye/glasses/{}", frame.shape);
  Node& card = kit::Card(shelf, frame.shape, {336, 190}, frame.hue).At(place);
  Node& drawn = card.Sprite("Frame", picture).Scaled(kOnCard);
  auto& tool = card.Add<TrayGlassesTool>();
  tool.spriteOfMovableGlass = picture;
  tool.itemPref = frame.key;
  if (!tool.itemPref.empty()) {
    tool.videoIcon = VideoBadge(card);
    auto& dim = card.Add<DimmedWhileLocked>();
    dim.lock = tool.videoIcon;
    dim.frame = drawn.image();
  }
  card.Pointer().onDown.Add(tool, &TrayGlassesTool::ObjectPointerDown);
  card.Pointer().onUp.Add(tool, &TrayGlassesTool::ObjectPointerUp);
  return tool;
}

// How far the frame on the face has come on its own way, from 0 to 1.
float Along(const Node& worn) {
  const Vec2 from = TrayGlassesTool::kFliesFrom, way = TrayGlassesTool::kOnTheNose - from;
  const float along = glm::dot(Vec2(worn.LocalPosition()) - from, way) / glm::dot(way, way);
  return worn.LocalScale().x > 0 ? std::clamp(along, 0.f, 1.f) : 0;
}

// The last tenth of the frame's way is slow; the pair that is seen is on her nose by then.
constexpr float kSeenThere = 0.9f;

bool OnTheNose(const Node& worn) {
  return Along(worn) >= kSeenThere && worn.LocalScale().x > 0.85f;
}

float WorldUnit(const Node& node) {
  return glm::distance(glm::vec3(node.LocalToWorld({1, 0, 0})), glm::vec3(node.LocalToWorld({})));
}

// What the child sees of the frame on the face while it is on its way. The frame itself flies
// from a fixed point off to the side, growing; a copy of it is drawn instead on a line from the
// card that was tapped to her nose, as far along as the frame is on its own way, and growing from
// the card's size. When the frame is taken off, the old pair goes back down to its card.
class FlightFromCard final : public Component {
 public:
  Ref<Node> worn;
  Ref<Node> leaving;
  std::vector<std::pair<Picture, Ref<Node>>> cards;  // the frame drawn on each card
  float onCard = 1;                                  // that frame's scale on its card

 private:
  Node* CardOf(const Picture& picture) const {
    for (const auto& [shown, card] : cards) {
      if (shown == picture) return card.get();
    }
    return nullptr;
  }

  void OnLateUpdate() override {
    const float scale = worn->LocalScale().x;
    const Picture& picture = worn->image().picture;
    // Taken off, and perhaps another put on in the same moment: it goes back to its card from
    // wherever it was seen last.
    const bool off = scale == 0 || picture != seenPicture_ || Along(*worn) < seenAlong_ - 0.001f;
    if (off && seen_ > 0) TakeOff();
    Node* card = CardOf(picture);
    if (scale == 0 || !card) {
      seen_ = 0;
      node().image().color.a = 0;
      return;
    }
    const Node& flight = *worn->Parent();
    const Vec2 to = TrayGlassesTool::kOnTheNose;
    const float along = std::min(1.f, Along(*worn) / kSeenThere);
    // The frame itself is shown once it is exactly where the pair is seen.
    const bool there = Along(*worn) > 0.999f && scale > 0.99f;
    const float faceScale = WorldUnit(flight) / WorldUnit(*node().Parent());
    node().image().picture = picture;
    node().SetPosition(Lerp(card->Position(), flight.LocalToWorld({to.x, to.y, 0}), along));
    node().SetLocalScale(Uniform(Lerp(onCard, faceScale, along)));
    node().image().color.a = there ? 0 : 1;
    worn->image().color.a = there ? 1 : 0;
    seen_ = scale;
    seenAlong_ = Along(*worn);
    seenPicture_ = picture;
    seenAt_ = there ? worn->Position() : node().Position();
    seenScale_ = there ? faceScale : node().LocalScale().x;
  }

  void TakeOff() {
    seen_ = 0;
    Node* card = CardOf(seenPicture_);
    if (!card) return;
    leaving->image().picture = seenPicture_;
    leaving->image().color.a = 1;
    leaving->SetPosition(seenAt_);
    leaving->SetLocalScale(Uniform(seenScale_));
    constexpr float kBack = 0.35f;
    // On the card it is the card's own picture again.
    MoveTo(*leaving, card->Position(),
           {.time = kBack, .ease = Ease::OutCubic, .onComplete = [gone = leaving] {
              gone->image().color.a = 0;
            }});
    ScaleTo(*leaving, Uniform(onCard), {.time = kBack, .ease = Ease::OutCubic});
  }

  float seen_ = 0;
  float seenAlong_ = 0;
  Picture seenPicture_;
  Vec3 seenAt_;
  float seenScale_ = 1;
};

// Whenever she has no pair on, she screws up her eyes and is worried. As one sits on her nose,
// she beams, and hearts rise.
class SquintsWithout final : public Component {
 public:
  Ref<Node> worn;
  Ref<Node> squint;
  Ref<kit::PatientFace> face;
  Ref<Particles> hearts;

 private:
  void OnUpdate() override {
    const bool bare = !OnTheNose(*worn);
    if (bare == bare_) return;
    bare_ = bare;
    squint->SetActive(bare);
    face->SetMood(bare ? kit::Mood::Worried : kit::Mood::Calm);
    if (bare) return;
    face->React(kit::Mood::Happy, 1.2f);
    hearts->Play();
  }

  bool bare_ = true;
};

}  // namespace

void AddFramesGame(Node& canvas, GamePlay4Manager& manager) {
  Node& game = canvas.Child("FramesGame").Hidden();
  manager.glassesGO = game;
  const int child = KitPatientFor(SelectedCharacter());
  // Until she has a pair on, she screws up her eyes to see.
  Node& patient = SeatedPatient(game, child, kit::Mood::Worried).At(-40, 150).Scaled(1.9f);
  auto& face = patient.Require<kit::PatientFace>();
  Node& squinting =
      patient.Descendant("Head")->Sprite("Squinting", fmt::format("eye/faces/lids_{}_half", child));
  auto& bare = patient.Add<SquintsWithout>();
  bare.squint = squinting;
  Node& flight = patient.Child("Flight").At(Vec2{0, kit::kEye.y} - TrayGlassesTool::kOnTheNose);
  Node& worn = flight.Sprite("Worn", "eye/glasses/round").Scaled(0);
  bare.worn = worn;
  bare.face = face;
  // Up over her hair from beside her eye: clear of the nurse's words, the tick, the chart on the
  // wall and the screen's edge.
  Particles& hearts = kit::HeartBurst(patient);
  hearts.node().At(-105, 95);
  hearts.style.burst = 7;
  hearts.style.direction = {60, 120};
  hearts.style.speed = {160, 300};
  bare.hearts = hearts;

  Node& finish = kit::RoundButton(game, "Finish", kit::icon::kTick, kit::Hue::Green);
  // Beside her head, clear of the chair, and only once she has a pair on.
  kit::OnClick(finish.At(450, 330).Scaled(0)).Add(manager, &GamePlay4Manager::GlassesDoneButton);
  const auto comeIn = [finish = Ref(finish)] {
    if (finish->LocalScale().x > 0) return;
    ScaleTo(*finish, Uniform(1.5f), {.time = 0.35f, .delay = 0.6f, .ease = Ease::OutBack});
  };

  Node& shelf = game.Sprite("Shelf", "eye/sight/desk").At(0, -500);
  // Over the shelf: the pair on its way to her face, and the one going back.
  auto& seen = game.Sprite("Flying", {}).Add<FlightFromCard>();
  seen.worn = worn;
  seen.leaving = game.Sprite("Leaving", {});
  seen.leaving->image().color.a = 0;
  seen.onCard = kOnCard;
  for (int i = 0; i < std::ssize(kFrames); ++i) {
    TrayGlassesTool& frame = AddFrame(shelf, kFrames[i], {(i % 3 - 1) * 350, -136 - i / 3 * 208});
    frame.glassGO = worn;
    frame.onWorn.Add(comeIn);
    seen.cards.emplace_back(frame.spriteOfMovableGlass, *frame.node().Descendant("Frame"));
  }
  Node& coaching = game.Child("Coaching");
  kit::OnClick(finish).Add(coaching, &Node::SetActive, false);
  AddIdleHint(coaching, 2, [worn = Ref(worn), first = Ref(shelf.ChildAt(0)), finish = Ref(finish)] {
    return GuideHand::Move{(worn->LocalScale().x > 0 ? finish : first).get()};
  });
}

}  // namespace eye
