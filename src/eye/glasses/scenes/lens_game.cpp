#include "eye/common/keys.h"
#include "eye/common/scenes/test_room.h"
#include "eye/common/sound_controller_eye.h"
#include "eye/glasses/lense.h"
#include "eye/glasses/scenes/games.h"
#include "eye/glasses/tray_lenses.h"

namespace eye {
namespace {

constexpr Vec2 kHead{0, -70};
constexpr float kPatientScale = 2.1f;
constexpr Vec2 kNoseBridge{0, kit::kEye.y};

// Once its slot has it, a lens that no other slot wants leaves the case, which keeps a tick in its
// place: it is in the trial frame now, and shown once.
void MarkUsed(Node& game, const std::string& number) {
  for (Lense* slot : FindAll<Lense>()) {
    if (slot->IsOpen() && slot->Wanted() == number) return;
  }
  Node& lens = *game.Descendant(number);
  Node& tick =
      lens.Parent()->Sprite("Used", "eye/sight/tick").At(lens.LocalPosition()).Scaled(0.8f);
  kit::PopIn(tick).SetEnabled(true);
  lens.SetActive(false);
}

// What is seen of a slot: its own picture, drawn by a child that swells with it only a little, so
// that a lens settling with a pop stays inside the trial frame's ring.
class SwellsALittle final : public Component {
 public:
  static constexpr float kMost = 1.04f;

 private:
  void OnLateUpdate() override {
    Image& slot = node().Parent()->image();
    node().image().picture = slot.picture;
    slot.color.a = 0;
    node().SetLocalScale(Uniform(std::min(1.f, kMost / node().Parent()->LocalScale().x)));
  }
};

// A slot of the trial frame, and above it the board that shows what that eye sees.
void AddSlot(Node& game, GamePlay4Manager& manager, const char* name, std::string_view tag,
             float side) {
  Node& half = game.Child(name);
  Node& board = half.Sprite("Board", "eye/lenses/board").At(side * 176, 500);
  // It hangs on the wall by a cord, as the chart does.
  board.Sprite("Hanger", "eye/sight/card_hanger");
  const Vec2 place = kHead + (kNoseBridge + Vec2{side * 64, 0}) * kPatientScale;
  Node& slot = half.Sprite("Slot", "eye/lenses/empty").At(place).Tagged(tag).BoxTrigger({110, 110});
  slot.Sprite("Seen", "eye/lenses/empty").Add<SwellsALittle>();
  auto& lens = slot.Add<Lense>();
  lens._gamePlay4Manager = manager;
  lens.imgOfTestImage = board.image();
  lens.imgOfrightWrong = board.Sprite("Mark", "eye/sight/query").At(side * 130, 96).image();
  // The question goes as the picture starts to sharpen, and a tick pops in in its place at once;
  // once the picture is clear the mark itself is that tick.
  lens.onRightLens.Add(*lens.imgOfrightWrong, &Image::CrossFadeAlpha, 0.f, 0.3f, Clock::Scaled);
  lens.onBoardClear.Add(*lens.imgOfrightWrong, &Image::CrossFadeAlpha, 1.f, 0.f, Clock::Scaled);
  Node& early = lens.imgOfrightWrong->node().Sprite("Right", "eye/sight/tick");
  lens.onRightLens.Add(kit::PopIn(early), &Component::SetEnabled, true);
  lens.onRightLens.Add(AddSparkles(half, place), &Particles::Play);
  // The picture sharpens from the moment the right lens is in, and is clear as the lens settles.
  Node& sharpening = board.Sprite("Sharpening", "eye/lenses/board");
  sharpening.SetSiblingIndex(0);
  sharpening.image().color.a = 0;
  auto& sharpen =
      sharpening.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.time = 1.6f, .enabled = false});
  lens.onRightLens.Add(sharpen, &Component::SetEnabled, true);
  lens.onRightLens.Add([game = Ref(game), slot = Ref(lens)] { MarkUsed(*game, slot->Wanted()); });
  lens.onBoardClear.Add([] { Sounds().PLAY_PopupSound(); });
  // With both lenses in, the nurse says so.
  lens.onBoardClear.Add([manager = Ref(manager)] {
    const auto slots = FindAll<Lense>();
    if (std::ranges::none_of(slots, &Lense::IsOpen)) {
      manager->_descriptiontext->text = "Now everything is sharp!\nWell seen!";
    }
  });
  lens.onBoardClear.Add(AddSparkles(board, {0, 0}), &Particles::Play);
}

void AddLens(Node& strip, Node& inHand, int number) {
  constexpr int kPerPage = 3;
  const int page = (number - 1) / kPerPage;
  const int onPage = std::min(kPerPage, kLensCount - page * kPerPage);
  const float column = (number - 1) % kPerPage - (onPage - 1) / 2.f;

  const Picture inTray = fmt::format("eye/lenses/tray_{}", number);
  Node& lens = strip.Sprite(std::to_string(number), inTray).Tagged(kLensTag);
  lens.At(column * 170 - TrayLensesPanel::kPageX[page], 0).BoxTrigger({50, 50}).WithBody();
  lens.Require<Collider>().SetEnabled(false);
  auto& tool = lens.Add<TrayLensesTool>();
  tool.moveableParent = inHand;
  tool.stationaryParent = strip;
  tool.spriteOfStationaryGlass = inTray;
  tool.spriteOfMovableGlass = fmt::format("eye/lenses/held_{}", number);
  lens.Pointer().onBeginDrag.Add(tool, &TrayLensesTool::ObjectBeginDrag);
  lens.Pointer().onDrag.Add(tool, &TrayLensesTool::ObjectDrag);
  lens.Pointer().onEndDrag.Add(tool, &TrayLensesTool::ObjectEndDrag);
}

// A page is as wide as the screen. Turning pages, the lenses slide under the arrows at the ends
// of the case, which hide where the window cuts them off; a lens in hand is over everything.
void AddLensCase(Node& game) {
  constexpr float kScale = 1.3f;
  Node& box = game.Sprite("Case", "eye/lenses/case").At(0, -776);
  auto& pages = box.Add<TrayLensesPanel>();
  Node& window = box.Child("Window").Scaled(kScale);
  window.Add<RectMask>(Vec2{630, 240});
  pages.innerPanel = window.Child("Strip").At(TrayLensesPanel::kPageX[0], 0);
  kit::OnClick(kit::RoundButton(box, "PageLeft", kit::icon::kLeft, kit::Hue::Gold)
                   .At(-410, 0)
                   .Scaled(kKitScale))
      .Add(pages, &TrayLensesPanel::LeftBtn);
  kit::OnClick(kit::RoundButton(box, "PageRight", kit::icon::kRight, kit::Hue::Gold)
                   .At(410, 0)
                   .Scaled(kKitScale))
      .Add(pages, &TrayLensesPanel::RightBtn);
  Node& inHand = box.Child("InHand").Scaled(kScale);
  for (int number = 1; number <= kLensCount; ++number) AddLens(*pages.innerPanel, inHand, number);
}

// A lens in sight that an open slot wants, or else the arrow that leads to the first one's page.
GuideHand::Move NextLens(Node& game) {
  GuideHand::Move turn;
  for (Lense* slot : FindAll<Lense>()) {
    if (!slot->IsOpen()) continue;
    Node* lens = game.Descendant(slot->Wanted());
    const float x = WorldToScreen(lens->Position()).x;
    if (x >= 0 && x <= kScreenSize.x) return {lens, &slot->node()};
    if (!turn.from) turn = {game.Descendant(x < 0 ? "PageLeft" : "PageRight")};
  }
  return turn;
}

}  // namespace

void AddLensGame(Node& canvas, GamePlay4Manager& manager) {
  Node& game = canvas.Child("LensGame").Hidden();
  Node& patient = SeatedPatient(game, KitPatientFor(SelectedCharacter()), kit::Mood::Worried);
  patient.At(kHead)
      .Scaled(kPatientScale)
      .Sprite("TrialFrame", "eye/lenses/trial_frame")
      .At(kNoseBridge);
  manager.lenseGO = game;
  manager.lensFace = patient.Require<kit::PatientFace>();
  AddSlot(game, manager, "LeftEye", kLeftSlotTag, -1);
  AddSlot(game, manager, "RightEye", kRightSlotTag, 1);
  AddLensCase(game);
  AddIdleHint(game, 2, [ref = Ref(game)] { return NextLens(*ref); });
}

}  // namespace eye
