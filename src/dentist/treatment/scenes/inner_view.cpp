#include "dentist/treatment/scenes/inner_view.h"

#include "dentist/treatment/scenes/stations.h"

#include "dentist/treatment/tools/cavity.h"
#include "kit/kit.h"

namespace dentist {
namespace {

// While the view is open, the treatment's own tray under it is not seen; it comes back as the view
// closes.
class HidesTrayWhileOpen final : public Component {
 public:
  // Once the card has begun to shrink away, the tray fades in over this long.
  static constexpr float kWait = 0.25f, kFade = 0.1f;

  Ref<Node> bar;

  void ShowTray() { showing_ = true; }

 private:
  void OnEnable() override { Group().alpha = 0; }
  void OnDisable() override { Group().alpha = 1; }
  void OnUpdate() override {
    if (!showing_) return;
    since_ += DeltaTime();
    Group().alpha = std::clamp((since_ - kWait) / kFade, 0.f, 1.f);
  }
  CanvasGroup& Group() {
    CanvasGroup* group = bar->Get<CanvasGroup>();
    return group ? *group : bar->Add<CanvasGroup>();
  }

  bool showing_ = false;
  float since_ = 0;
};

// As opaque as `filling` is full.
class ShowsFill final : public Component {
 public:
  Ref<Image> filling;

 private:
  void OnLateUpdate() override { node().image().color.a = filling->FillAmount(); }
};

// The tray leaves by a fixed distance of its own frame, which is enlarged to take it off screen.
constexpr float kTrayFrameScale = 1.4f;
constexpr float kCardScale = 0.76f;

struct View {
  Node& tooth;  // the frame of the germs and of the opening
  Node& slots;
  Node& guides;
};

template <class Dose>
Dose& AddDose(const View& view, float x, std::string name, const Picture& picture) {
  Dose& dose = AddDragTool<Dose>(view.slots, {x, 0},
                                 {.name = std::move(name), .inTray = picture, .tipSize = {70, 90}});
  dose.moveableParent = view.tooth;
  dose.hint = kit::TargetRing(view.tooth, "TargetRing", 70).At(MedicineCollider::kPlace).Hidden();
  // Once it has gone in, its slot keeps a faint picture of it, ticked: the tray ends full of used
  // doses, never empty.
  Node& used = view.slots.Sprite("Used", picture).At(x, 0).Hidden();
  used.image().color.a = 0.45f;
  dose.onWorkBegun.Add(used, &Node::SetActive, true);
  Node& tick = view.slots.Sprite("Tick", "dentist/tray/tick").At(x + 40, -54);
  dose.onWorkBegun.Add(kit::PopIn(tick.Scaled(0.6f)), &Tweener::SetEnabled, true);
  return dose;
}

Medicine& AddMedicine(const View& view, Capsule& capsule, std::string name,
                      const std::string& colour, float x, Vec2 germPlace) {
  const auto picture = [&](std::string_view pattern) -> Picture {
    return "dentist/decay/" + fmt::format(fmt::runtime(pattern), colour);
  };
  Node& germ = view.tooth.Sprite("Germ", picture("germ_{}_grin")).At(germPlace);
  germ.Add<FrameAnimation>(std::vector{picture("germ_{}_grin"), picture("germ_{}_chomp")}, 0.35f);
  kit::Pulse(germ, 1.08f, 0.4f);
  kit::Sway(germ, 8, 0.6f);

  auto& medicine = AddDose<Medicine>(view, x, std::move(name), picture("medicine_{}"));
  medicine.spriteOfPuchuk = picture("burst_{}");
  medicine.bacteriaGO = germ;
  medicine._capsule = capsule;
  medicine.onWorkDone.Add(
      germ.image(), [dizzy = picture("germ_{}_dizzy")](Image& image) { image.picture = dizzy; });
  return medicine;
}

void AddDoses(const View& view, Node& filling) {
  auto& capsule = AddDose<Capsule>(view, 150, "Capsule", "dentist/decay/capsule");
  capsule.teethFillingAnimGO = filling;
  // It fizzes as it sinks, so the wait for the filling is the medicine at work.
  Node& fizz = kit::Bubbles(capsule.node(), "Fizz").node().Hidden();
  capsule.onWorkBegun.Add(fizz, &Node::SetActive, true);
  auto& first = AddMedicine(view, capsule, "GreenMedicine", "green", -150, {-58, 120});
  auto& second = AddMedicine(view, capsule, "PurpleMedicine", "purple", 0, {58, 70});
  AddGuideHand(view.guides, first, "MedicineCollider");
  AddGuideHand(
      view.guides, second.node(), "MedicineCollider",
      [first = Ref(first), second = Ref(second)] { return !first && second->IsWaiting(); });
  AddGuideHand(view.guides, capsule, "MedicineCollider");
}

}  // namespace

Node& AddInnerView(const TreatmentRoom& room, std::string name, DragTool& drill, Node& holes,
                   Node& sparkles) {
  Node& root = room.popups.Child(std::move(name)).Hidden();
  Node& shade = kit::Shade(root);
  // The card swells by almost a third before it shrinks away, so it is drawn a little smaller
  // within a holder that swells: at its fullest it still fits the screen, clear of the buttons.
  Node& card = root.Child("Card").At(0, -10);
  Node& board = card.Sprite("Board", "dentist/decay/inner_view").Scaled(kCardScale);
  kit::PopIn(board).SetEnabled(true);
  Node& tooth = board.Child("Tooth").At(0, -170);
  Node& opening = tooth.Child("Opening").Tagged("MedicineCollider").BoxTrigger({170, 130});
  opening.Add<MedicineCollider>();

  Node& paste = tooth.Sprite("Filling", "dentist/decay/filling").Hidden();
  paste.image().SetFillAmount(0).fill = Fill::FromBottom;
  // It fills by amount; what is seen is the whole filling growing solid as it does, with its
  // outline all round rather than a straight edge cut across the cavity.
  paste.image().color.a = 0;
  // Unseen from the start, before its first update, so that the finished filling never shows for a
  // frame as the paste is switched on.
  Node& seen = paste.Sprite("Seen", "dentist/decay/filling");
  seen.image().color.a = 0;
  seen.Add<ShowsFill>().filling = paste.image();
  // In place of the doses' tray, which leaves before the view closes, a still one like it as it is
  // left: every dose used and ticked. It keeps the place until the view closes, and the tray that
  // leaves goes unseen, so that no second tray slides out over it.
  Node& still = root.Child("StillTray").At(0, kTrayY).Hidden();
  still.Sprite("Slots", "dentist/decay/dose_tray");
  for (const auto& [x, picture] : {std::pair{-150.f, "dentist/decay/medicine_green"},
                                   {0.f, "dentist/decay/medicine_purple"},
                                   {150.f, "dentist/decay/capsule"}}) {
    still.Sprite("Used", picture).At(x, 0).image().color.a = 0.45f;
    still.Sprite("Tick", "dentist/tray/tick").At(x + 40, -54).Scaled(0.6f);
  }
  Node& tray = root.Child("TrayFrame").At(0, kTrayY).Scaled(kTrayFrameScale).Child("DoseTray");
  Node& slots = tray.Sprite("Slots", "dentist/decay/dose_tray").Scaled(1 / kTrayFrameScale);
  AddDoses({tooth, slots, root}, paste);

  auto& filling = paste.Add<TeethFillingAnim>();
  filling._gameplayMainManager = room.manager;
  filling._teethHoleRemoveTool = drill;
  filling.parentInnveViewTeeth = root;
  filling.transparent = shade;
  filling.popupParent = card;
  filling.trayParent = tray;
  filling.teethHole = holes;
  filling.onFilled.Add(AddFinishParticle(tooth, {0, 240}, {380, 340}), &Node::SetActive, true);
  filling.onClosing.Add(shade.image(), &Image::CrossFadeAlpha, 0.f, 0.4f, Clock::Scaled);
  // As it shrinks away, it goes back into the tooth it shows.
  filling.onClosing.Add([card = Ref(card), root = Ref(root), tooth = Ref(holes.ChildAt(0))] {
    MoveTo(*card, root->WorldToLocal(tooth->Position()),
           {.time = 0.4f, .delay = 0.25f, .ease = Ease::InSine, .local = true});
  });
  filling.onClosing.Add(holes, &Node::SetActive, false);
  DryMouthOn(filling.onClosing, room);
  filling.onClosing.Add(sparkles, &Node::SetActive, true);
  filling.onClosing.Add(room.mouth.face, &PatientMood::SetMood, kit::Mood::Happy);
  filling.onFilled.Add(still, &Node::SetActive, true);
  filling.onFilled.Add(slots, &Node::SetActive, false);
  // As the card shrinks away, the still tray gives way to the treatment's own.
  still.Add<CanvasGroup>();
  const TweenerOptions away{
      .time = HidesTrayWhileOpen::kFade, .delay = HidesTrayWhileOpen::kWait, .enabled = false};
  filling.onClosing.Add(still.Add<AlphaTweener>(1.f, 0.f, away), &Tweener::SetEnabled, true);
  auto& hides = root.Add<HidesTrayWhileOpen>();
  hides.bar = *drill.node().Parent();  // the tray bar it was enlisted in
  filling.onClosing.Add(hides, &HidesTrayWhileOpen::ShowTray);
  return root;
}

}  // namespace dentist
