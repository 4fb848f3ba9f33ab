#include "dentist/treatment/puzzle/teeth_puzzle.h"
#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/tools/injection_tool.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr std::array<Vec2, 2> kSwellings{{{-112, 128}, {104, -262}}};
constexpr int kCrackedTooth = 4;
constexpr float kCardScale = 0.82f;

// From the middle of the board.
constexpr std::array<Vec2, PuzzleManager::kPieceCount> kSlots{
    {{-120, 135}, {0, 130}, {120, 135}, {-120, 15}, {0, 15}, {120, 15}, {-80, -125}, {80, -125}}};
// Where each piece waits, counted along the two rows under the board.
constexpr std::array<int, PuzzleManager::kPieceCount> kShuffle{2, 4, 7, 5, 0, 3, 6, 1};

void AddSyringe(const TreatmentRoom& room) {
  auto& syringe = AddTrayTool<InjectionTool>(
      room, kLeftOfTwo,
      {.name = InjectionTool::kName, .inTray = {}, .tip = {0, 84}, .grabSize = {150, 220}});
  syringe.stationaryGO = syringe.node().Sprite("Resting", "dentist/swelling/syringe_tray");
  Node& held = syringe.node().Sprite("Held", "dentist/swelling/glass").Hidden();
  syringe.moveableGO = held;
  syringe.imgOfSyrum = held.Sprite("Fluid", "dentist/swelling/fluid").image().SetFillAmount(0);
  syringe.imgOfSyrum->fill = Fill::FromTop;
  syringe.injectionHandle =
      held.Sprite("Plunger", "dentist/swelling/plunger").At(InjectionTool::kPlungerIn);
  held.Sprite("Barrel", "dentist/swelling/barrel");

  Node& troubles = AddTroubles(room, syringe.Index());
  syringe.hint = AddRings(room, {kSwellings.begin(), kSwellings.end()}, 62);
  for (int i = 0; i < std::ssize(kSwellings); ++i) {
    Node& swelling = troubles.Sprite("Swelling", "dentist/swelling/swelling").At(kSwellings[i]);
    kit::Pulse(swelling.Tagged(InjectionTool::kTarget).BoxTrigger({70, 60}), 1.1f, 0.6f);
    swelling.Add<InjectionCollider>().hint = syringe.hint->ChildAt(i);
  }
  syringe.finishParticle = AddFinishParticle(room.effects, {0, 0});
  ReactTo(syringe.onWorkBegun, room, kit::Mood::Ouch);
  AddGuideHand(room.effects, syringe, InjectionTool::kTarget);
  AddGuideHand(room.effects, syringe.node(), "",
               [syringe = Ref(syringe)] { return syringe->AwaitsPress(); });
}

void AddPieces(PuzzleManager& puzzle, Node& board) {
  Node& mat = board.Sprite("Mat", "dentist/puzzle/mat").At(0, -410);
  // Empty once the last piece is taken from it: it fades as that piece lands, rather than wait
  // under the mended tooth.
  const auto fadeWhenEmpty = [mat = Ref(mat), placed = std::make_shared<int>(0)] {
    if (++*placed == PuzzleManager::kPieceCount) mat->image().CrossFadeAlpha(0, 0.25f);
  };
  Node& slots = board.Child("Slots");
  Node& placed = board.Child("Placed");
  puzzle.imgOfFilled = board.Sprite("WholeTooth", "dentist/puzzle/whole").image().SetFillAmount(0);
  puzzle.imgOfFilled->fill = Fill::FromBottom;
  Node& loose = board.Child("Loose");

  for (int i = 0; i < PuzzleManager::kPieceCount; ++i) {
    const std::string name = fmt::format("Piece{}", i + 1);
    Node& slot = slots.Child(name).At(kSlots[i]).Tagged(PuzzleSmall::kTarget).BoxTrigger({60, 60});
    const Vec2 place{-207 + 138 * (kShuffle[i] % 4), -344 - 132 * (kShuffle[i] / 4)};
    auto& piece = AddDragTool<PuzzleSmall>(loose, place,
                                           {.name = name,
                                            .inTray = fmt::format("dentist/puzzle/small_{}", i + 1),
                                            .held = fmt::format("dentist/puzzle/big_{}", i + 1),
                                            .grabSize = {130, 130}});
    piece.node().image().takesPointer = false;  // its clear margins reach over its neighbours
    piece._puzzleManager = puzzle;
    piece.moveableParent = placed;
    piece.hint = kit::TargetRing(board, "TargetRing", 56).At(kSlots[i]).Hidden();
    Particles& sparkle = kit::SparkleBurst(board);
    sparkle.node().At(kSlots[i]);
    piece.onWorkDone.Add(sparkle, &Particles::Play);
    piece.onWorkBegun.Add(fadeWhenEmpty);
    AddGuideHand(board, piece.node(), PuzzleSmall::kTarget, [slot = Ref(slot), i] {
      for (int earlier = 0; earlier < i; ++earlier) {
        if (slot->Parent()->ChildAt(earlier).Require<Collider>().IsEnabled()) return false;
      }
      return slot->Require<Collider>().IsEnabled();
    });
  }
}

void AddPuzzle(const TreatmentRoom& room) {
  auto& box = AddTrayTool<TeethPuzzleTool>(room, kRightOfTwo, {"PuzzleBox", "dentist/puzzle/box"});
  Node& cracks = AddTroubles(room, box.Index());
  Node& cracked =
      AddOnTooth(cracks, "Cracks", "dentist/swelling/cracks", kUpperTeeth[kCrackedTooth]);
  AddGuideHand(room.effects, box.node(), "",
               [box = Ref(box)] { return box->AwaitsTap() && !box->OtherAtWork(); });

  const kit::PopupParts popup =
      kit::Popup(room.popups, "TeethPuzzle", "Mend the tooth!", {640, 930}, kit::Hue::Purple);
  // The card swells by a fifth before it shrinks away, so it is drawn smaller than a still card
  // within a holder that swells: at its fullest it still fits the screen, ribbon and all.
  Node& card = popup.root.Child("Card").At(0, -104);
  popup.panel.SetParent(card);
  kit::PopIn(popup.panel.At(0, 0).Scaled(kCardScale)).SetEnabled(true);
  box.teethPuzzlePanel = popup.root;
  auto& puzzle = popup.root.Add<PuzzleManager>();
  puzzle._gameplayMainManager = room.manager;
  puzzle.popUp = card;
  // As it shrinks away, it goes back onto the tooth it mended.
  puzzle.onFilled.Add([card = Ref(card), root = Ref(popup.root), tooth = Ref(cracked)] {
    MoveTo(*card, root->WorldToLocal(tooth->Position()),
           {.time = 0.4f, .delay = 1.65f, .ease = Ease::InSine, .local = true});
  });

  Node& board = popup.panel.Sprite("Board", "dentist/puzzle/board").At(0, 120);
  AddPieces(puzzle, board);
  // With the last piece in, the mended tooth moves down to the middle of the card, at its own size.
  const TweenerOptions down{.time = 0.6f, .ease = Ease::InOutSine, .enabled = false};
  puzzle.onAllPlaced.Add(board.Add<PositionTweener>(Vec3{0, 120}, Vec3{0, -40}, down),
                         &Tweener::SetEnabled, true);
  puzzle.onFilled.Add(AddFinishParticle(board, {0, 0}, {440, 420}), &Node::SetActive, true);
  puzzle.onFilled.Add(cracks, &Node::SetActive, false);
  // Under the card as it shrinks away, the mended mouth is dry.
  DryMouthOn(puzzle.onFilled, room);
  // The shade lifts as the card shrinks away, so the mended mouth is not left dimmed behind it.
  const TweenerOptions lift{.time = 0.4f, .delay = 1.65f, .enabled = false};
  puzzle.onFilled.Add(popup.shade.Add<AlphaTweener>(popup.shade.image().color.a, 0.f, lift),
                      &Tweener::SetEnabled, true);
  ReactTo(puzzle.onFilled, room, kit::Mood::Happy, 3);
}

}  // namespace

// The puzzle ends the level by showing the third bar, which this level leaves empty: there it
// finds the tray as the level leaves it, both its tools used and ticked.
void AddUsedTray(const TreatmentRoom& room) {
  constexpr Vec2 kTickPlace{40, -54};
  Node& bar = *room.manager.bar3;
  for (const auto& [place, picture] : {std::pair{kLeftOfTwo, "dentist/swelling/syringe_tray"},
                                       {kRightOfTwo, "dentist/puzzle/box"}}) {
    bar.Sprite("Used", picture).At(place);
    bar.Sprite("Tick", "dentist/tray/tick").At(place + kTickPlace).Scaled(0.6f);
  }
}

void AddSwellingLevel(const TreatmentRoom& room) {
  AddSyringe(room);
  AddPuzzle(room);
  AddUsedTray(room);
}

}  // namespace dentist
