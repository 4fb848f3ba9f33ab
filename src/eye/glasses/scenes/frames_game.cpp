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
  Node& drawn = card.Sprite("Frame", picture).Scaled(0.88f);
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

// Whenever she has no pair on, she screws up her eyes and is worried. As one comes onto her nose,
// she beams, and hearts rise.
class SquintsWithout final : public Component {
 public:
  Ref<Node> worn;
  Ref<Node> squint;
  Ref<kit::PatientFace> face;
  Ref<Particles> hearts;

 private:
  void OnUpdate() override {
    const bool bare = worn->LocalScale().x < 0.7f;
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
  Particles& hearts = kit::HeartBurst(patient);
  hearts.node().At(-175, 40);  // beside her head, clear of the nurse's words and the tick
  bare.hearts = hearts;

  Node& finish = kit::RoundButton(game, "Finish", kit::icon::kTick, kit::Hue::Green);
  // Beside her head, clear of the chair, and only once she has a pair on.
  kit::OnClick(finish.At(450, 330).Scaled(0)).Add(manager, &GamePlay4Manager::GlassesDoneButton);
  const auto comeIn = [finish = Ref(finish)] {
    if (finish->LocalScale().x > 0) return;
    ScaleTo(*finish, Uniform(1.5f), {.time = 0.35f, .delay = 0.6f, .ease = Ease::OutBack});
  };

  Node& shelf = game.Sprite("Shelf", "eye/sight/desk").At(0, -500);
  for (int i = 0; i < std::ssize(kFrames); ++i) {
    TrayGlassesTool& frame = AddFrame(shelf, kFrames[i], {(i % 3 - 1) * 350, -136 - i / 3 * 208});
    frame.glassGO = worn;
    frame.onWorn.Add(comeIn);
  }
  Node& coaching = game.Child("Coaching");
  kit::OnClick(finish).Add(coaching, &Node::SetActive, false);
  AddIdleHint(coaching, 2, [worn = Ref(worn), first = Ref(shelf.ChildAt(0)), finish = Ref(finish)] {
    return GuideHand::Move{(worn->LocalScale().x > 0 ? finish : first).get()};
  });
}

}  // namespace eye
