#include "eye/alignment/scenes/alignment_scene.h"

#include "eye/alignment/button_pad.h"
#include "eye/common/keys.h"
#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/test_room.h"

namespace eye {
namespace {

// The close-ups are drawn large and shown smaller, beside each other on a low desk machine.
constexpr float kPortScale = 0.72f;

struct Side {
  const char* name;
  float x;
  const char* marker;
  kit::Hue hue;
  Vec2 stepsFromGoal;
};

constexpr std::array<Side, 2> kSides{{
    {"LeftEye", -1, "eye/alignment/marker_red", kit::Hue::Red, {-6, 5}},
    {"RightEye", 1, "eye/alignment/marker_blue", kit::Hue::Blue, {5, -6}},
}};

struct Arrow {
  const char* name;
  const char* icon;
  Vec2 direction;
  void (ButtonPad::*press)();
};

constexpr std::array<Arrow, 4> kArrows{{
    {"Left", kit::icon::kLeft, {-1, 0}, &ButtonPad::LeftButton},
    {"Right", kit::icon::kRight, {1, 0}, &ButtonPad::RightButton},
    {"Up", kit::icon::kUp, {0, 1}, &ButtonPad::TopButton},
    {"Down", kit::icon::kDown, {0, -1}, &ButtonPad::BottomButton},
}};

ButtonPad& AddPad(Node& half, const Side& side) {
  Node& cross = half.Child("Pad").At(side.x * 266, -430);
  auto& pad = cross.Add<ButtonPad>();
  for (const Arrow& arrow : kArrows) {
    Node& button = kit::RoundButton(cross, arrow.name, arrow.icon, side.hue);
    PointerEvents& events = button.At(arrow.direction * 160.f).Scaled(kKitScale).Pointer();
    events.onDown.Add(pad, &ButtonPad::BtnPointerDown);
    events.onDown.Add(pad, arrow.press);
    events.onUp.Add(pad, &ButtonPad::BtnPointerUp);
  }
  return pad;
}

// Her own eye on that side turns in towards her nose until its cross is centred.
void AddSquint(const std::vector<Ref<Node>>& patients, const Side& side, ButtonPad& pad) {
  const int shown = std::clamp(SelectedCharacter(), 1, kPatientCount) - 1;
  Node& face = *patients[shown]->Descendant("Face");
  // Towards the nose: her right eye, on the screen's left, looks right.
  const int inward = side.x < 0 ? 1 : -1;
  Node& squint = face.Sprite(
      "Squint", fmt::format("eye/faces/squint_{}_{}", KitPatientFor(shown + 1), inward));
  squint.At(kit::kEye.x * -side.x, kit::kEye.y);
  auto& straighten =
      squint.Add<AlphaTweener>(1.f, 0.f, TweenerOptions{.time = 0.5f, .enabled = false});
  pad.onArrived.Add(straighten, &Component::SetEnabled, true);
  // The first eye set straight pleases her for a moment; the second makes her laugh.
  pad.onArrived.Add(patients[shown]->Require<kit::PatientFace>(), &kit::PatientFace::React,
                    kit::Mood::Happy, 1.f);
}

// The eye as the machine sees it, which comes into focus when the marker is on the pupil.
void AddEyepiece(Node& half, const Side& side, ButtonPad& pad) {
  const auto view = [](const char* focus) {
    return fmt::format("eye/alignment/eye_{}_{}", KitPatientFor(SelectedCharacter()), focus);
  };
  Node& port = half.Sprite("Port", view("blurred")).At(side.x * 250, 0).Scaled(kPortScale);
  Node& tick = port.Sprite("Tick", "eye/sight/tick").At(side.x * 160, -160).Scaled(1.2f);
  Node& grid = port.Child("Grid").Scaled(4);
  pad.requiredPosition = grid.Sprite("Goal", "eye/alignment/goal");
  pad.plusGO =
      grid.Sprite("Marker", side.marker).At(side.stepsFromGoal * float{ButtonPad::changeAmount});

  pad.onArrived.Add(port,
                    [sharp = Picture(view("sharp"))](Node& it) { it.image().picture = sharp; });
  pad.onArrived.Add(kit::PopIn(tick), &Tweener::SetEnabled, true);
  // Its work done and its pulse over, the cross goes and leaves a clear eye.
  auto& away = pad.plusGO->Add<ScaleTweener>(
      Uniform(1), Uniform(0),
      TweenerOptions{.time = 0.3f, .delay = 1.4f, .ease = Ease::InBack, .enabled = false});
  pad.onArrived.Add(away, &Component::SetEnabled, true);
  pad.onArrived.Add(AddSparkles(port, {0, 0}), &Particles::Play);
}

// The button that brings the first stray marker nearer.
GuideHand::Move NextPress(const std::vector<Ref<ButtonPad>>& pads) {
  for (const Ref<ButtonPad>& pad : pads) {
    const Vec2 way =
        pad->requiredPosition->LocalPosition().xy() - pad->plusGO->LocalPosition().xy();
    for (const Arrow& arrow : kArrows) {
      if (glm::dot(way, arrow.direction) > 0) return {pad->node().Descendant(arrow.name)};
    }
  }
  return {};
}

Node& AfterSurgeryPopup(Node& canvas, GamePlay1Manager& manager) {
  const auto popup =
      kit::Popup(canvas, "AfterSurgery", "Bright eyes!", {580, 640}, kit::Hue::Purple);
  const int child = KitPatientFor(SelectedCharacter());
  popup.panel.Sprite("Portrait", kit::Portrait(child)).At(0, 80);
  // Beside her, an eye of hers with its cross on each side: what the level asks for, in pictures.
  for (const Side& side : kSides) {
    Node& eye = popup.panel.Sprite(side.name, fmt::format("eye/alignment/eye_{}_sharp", child));
    eye.At(side.x * 200, 80).Scaled(0.24f);
    eye.Child("Grid").Scaled(4).Sprite("Marker", side.marker);
  }
  kit::Label(popup.panel, "Let's see how well\nyour eyes aim!").At(0, -150);
  kit::OnClick(kit::WideButton(popup.panel, "Close", kit::icon::kTick).At(0, -296))
      .Add(manager, &GamePlay1Manager::DisableAfterSurgeryPopUp);
  return popup.root;
}

}  // namespace

void BuildAlignment(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Room", "eye/room");
  auto& manager = canvas.Add<GamePlay1Manager>();

  Node& seat = canvas.Child("Seat").At(0, 390).Scaled(1.f);
  auto& cast = seat.Add<CharacterSelectOfGameplay1>();
  for (int character = 1; character <= kPatientCount; ++character) {
    cast.characters.push_back(SeatedPatient(seat, KitPatientFor(character)).Hidden());
  }

  Node& console = canvas.Sprite("Console", "eye/alignment/console").At(0, -250);
  std::vector<Ref<ButtonPad>> pads;
  for (const Side& side : kSides) {
    Node& half = console.Child(side.name);
    ButtonPad& pad = AddPad(half, side);
    pad._gamePlay1Manager = manager;
    AddEyepiece(half, side, pad);
    AddSquint(cast.characters, side, pad);
    pads.push_back(pad);
  }

  manager.coaching = canvas.Child("Coaching");
  AddInstruction(*manager.coaching, "Steer each cross to\nthe middle of the eye!");
  AddIdleHint(*manager.coaching, 1, [pads] { return NextPress(pads); });
  manager.afterSurgerPopup = AfterSurgeryPopup(canvas, manager);
  // She greets the child with a laugh; as the aiming begins she is worried, her eyes turned in.
  const int shown = std::clamp(SelectedCharacter(), 1, kPatientCount) - 1;
  kit::OnClick(*manager.afterSurgerPopup->Descendant("Close"))
      .Add(cast.characters[shown]->Require<kit::PatientFace>(), &kit::PatientFace::SetMood,
           kit::Mood::Worried);
  AddOverlays(canvas, manager, {.coaching = manager.coaching.get()});
}

}  // namespace eye
