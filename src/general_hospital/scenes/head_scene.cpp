#include "general_hospital/scenes/head_scene.h"

#include "general_hospital/head/head_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

constexpr Vec2 kHeadMiddle{10, 170};
// In canvas units. The plier pulls the nail out to where it was drawn.
constexpr Vec2 kWound{-85, 318};
constexpr Vec2 kNail{-110, 343};
// The graze lies on her cheek, inside her face's outline, below her eye and beside her mouth, so
// that the wipe rubbing on it stays on her face and covers neither.
constexpr Vec2 kBoldInjury{145, 72};
// A second, small cut beside the nail's wound, so that the plaster covers both. It lies on the
// bare skin of her forehead, below her fringe, and the plaster stuck on it with it.
constexpr Vec2 kSmallInjury{-41, 312};
constexpr float kSmallInjuryTurn = 28;

std::string Art(std::string_view name) { return fmt::format("general_hospital/head/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

EyeBlinkCanvas& AddHead(const LevelFrame& frame) {
  Node& face = frame.body.Sprite("Face", Art("face")).At(kHeadMiddle);
  auto& blink = face.Add<EyeBlinkCanvas>();
  blink.parentImg = face.image();
  Node& lids = face.Sprite("Lids", Art("lids"));
  blink.imgOfEyeBlink = lids.image();
  lids.image().SetEnabled(false);

  frame.body.Sprite("Cut", Art("cut")).At(kWound);
  frame.body.Sprite("DirtyWound", Art("dirt")).At(kWound).BoxTrigger({60, 50});
  Node& nail = frame.body.Sprite("Nail", Art("nail")).At(kNail).BoxTrigger({70, 70}, {10, -10});
  nail.Require<Collider>().SetEnabled(false);

  frame.body.Sprite("Graze", Art("graze")).At(kBoldInjury);
  Node& bold = frame.body.Sprite("InjuryBold", Art("blood")).At(kBoldInjury).BoxTrigger({36, 32});
  bold.Require<Collider>().SetEnabled(false);
  Node& small = frame.body.Sprite("InjurySmall", Art("small_cut")).At(kSmallInjury);
  small.Turned(kSmallInjuryTurn);
  small.BoxTrigger({90, 60}).Require<Collider>().SetEnabled(false);

  frame.manager.nail = nail;
  frame.manager.boldInjury = bold;
  frame.manager.minorInjury = small;
  return blink;
}

void AddCotton(const LevelFrame& frame) {
  // This level's own cotton ball, no bigger than the wound, and as big in its tile as elsewhere.
  Node& tool = AddToolNode(
      frame, {.name = "Cotton1", .picture = Art("cotton"), .restScale = 0.67f, .first = true});
  AddDragged(frame, tool, 0);
  auto& step = tool.Add<CottonCollision>();
  step.dirtyCottonAlpha = AddDirtLayer(tool, Art("cotton_dirt"));
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cotton = tool;
  // Done with the wound, it goes home out over her hair beside her ear, off her face, and not down
  // over it.
  frame.manager.HomeVia(tool, {-320, 620, 0});
}

void AddSpray(const LevelFrame& frame) {
  // As big as its tile lets it stand.
  ToolLayout layout = SprayLayout("Spray1", {0, 21, 0});
  layout.restScale = 0.58f;
  Node& tool = AddToolNode(frame, layout);
  // It stands upright left of the wound at work, its nozzle a little down at it.
  Particles& mist = kit::Spray(tool, -15, "Mist");
  mist.style.scale = {0.7f, 1.1f};  // a puff that shows on the wound
  mist.style.duration = 0.6f;
  mist.style.playOnEnable = false;
  mist.node().At(48, 112).SetSiblingIndex(0);
  AddDragged(frame, tool, 1);
  auto& step = tool.Add<SprayCollision>();
  step.spraySprites = {Tool("spray"), Tool("spray_on")};
  step.sprayedLook = Art("cut_clean");
  step.sprayed = frame.body.Descendant("Cut");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.spray = tool;
}

void AddPlier(const LevelFrame& frame) {
  // At half its size, its middle on its node, so that it fills its tile.
  Node& tool = frame.tray.Child("Plier").At(0, 23).Scaled(0.5f);
  const Vec2 tips = PlierCollision::kTips;
  tool.BoxTrigger({44, 44}, tips).WithBody().WithHitArea({230, 320}, {-2, -5});
  kit::Pulse(tool, 1.1f, 0.6f);
  tool.SetActive(false);
  // The hinge, from the plier's middle.
  constexpr Vec2 kHinge{-17, 25};
  auto& step = tool.Add<PlierCollision>();
  // The jaws are the plier's first child, so that the nail it takes (its second) shows over them.
  Node& jaws = tool.Child("Jaws");
  step.plier1 = jaws.Sprite("Jaw1", Tool("plier_left")).At(kHinge);
  step.plier2 = jaws.Sprite("Jaw2", Tool("plier_right")).At(kHinge);
  step.wound = frame.body.Descendant("Cut");
  step.closedLook = Art("cut_healed");
  AddDragged(frame, tool, 2);
  step.particle = AddSparkle(frame.sparkles);
  step.particle->node().At(kNail);
  frame.manager.plier = tool;
}

void AddTissue(const LevelFrame& frame) {
  // This level's own wipe, small enough to lie on her cheek below her eye: it works with its
  // middle, on the graze, and is as big in its tile as elsewhere.
  Node& tool = AddToolNode(
      frame, {.name = "Tissue1", .picture = Art("wipe"), .trigger = {16, 16}, .restScale = 0.7f});
  AddDragged(frame, tool, 3);
  auto& step = tool.Add<TissueCollision>();
  step.dirtyTissueAlpha = AddDirtLayer(tool, Art("wipe_dirt"));
  step.graze = frame.body.Descendant("Graze");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue = tool;
}

BandageCollision& AddBandage(const LevelFrame& frame) {
  Node& tool =
      AddToolNode(frame, {.name = "Bandage", .picture = Art("plaster"), .restScale = 1.1f});
  AddDragged(frame, tool, 4);
  auto& step = tool.Add<BandageCollision>();
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.bandage = tool;
  // What is left of it, the plasters' box, shut, goes into its tile as the level ends, and leaves
  // with the tray: from beside her temple, so that it crosses no eye on its way down. No rubbish is
  // left in the tray while she laughs.
  Node& peeled = frame.body.Child("PeeledOff").At(kSmallInjury + Vec2{-140, 0});
  LeftInTileWaitsUnder(tool, AddLeftInTile(frame, peeled, Tool("strips_row_0"), {0, 0, 0}, 0.8f));
  return step;
}

}  // namespace

void BuildHead(Scene& scene) {
  const LevelFrame frame = BeginLevel(scene, 1, Art("patient"));
  // Her bed's frame round her, and the heart monitor on the wall above it.
  AddWard(frame, {.bed = Vec2{0, 420},
                  .bedScale = 1.09f,
                  .window = {},
                  .monitor = Vec2{-262, 462},
                  .scale = 0.8f});
  EyeBlinkCanvas& face = AddHead(frame);
  // Rings alone: a hand would sit on the tool at work.
  AddHint(frame, 0, kWound, 60, false);
  AddHint(frame, 1, kWound, 60, false);
  AddHint(frame, 2, kNail, 50, false);
  AddHint(frame, 3, kBoldInjury, 60, false);
  AddHint(frame, 4, kSmallInjury, 50, false);
  AddCotton(frame);
  AddSpray(frame);
  AddPlier(frame);
  AddTissue(frame);
  BandageCollision& bandage = AddBandage(frame);
  // She winces as the plier pulls the nail out, and is then only worried again.
  frame.sounds.onHurt.Add([face = Ref(face)] {
    const Picture ouch(Art("face_ouch"));
    face->ShowFaces(ouch, ouch);
    face->CallAfter(1.4f, [face, ouch] {
      if (face->Shown() == ouch) face->ShowFaces(Picture(Art("face")), Picture(Art("lids")));
    });
  });
  // She laughs once the plaster is on.
  bandage.onHealed.Add([face = Ref(face)] {
    face->CallAfter(PortraitMood::kLandingSeconds * 0.5f, [face] {
      face->ShowFaces(Picture(Art("face_happy")), Picture(Art("face_happy")));
    });
  });
  // Her whole face is in view behind the intro, so everyone in it keeps below her cheeks, clear of
  // the nail, her eyes and the graze: the two bubbles side by side over her chin, her portrait
  // under hers at the bottom right with the picture of what hurts beside it, and the nurse under
  // hers at the bottom left.
  EndLevel(frame,
           {.patient = "Ouch! A nail!",
            .nurse = "We'll fix it!",
            .faceInView = true,
            .intro = IntroPlace{.portrait = {280, -310},
                                .bubble = {-88, 220},
                                .ailment = {-72, -220},
                                .portraitScale = 0.55f,
                                .nurse = Vec2{-220, -400},
                                .nurseBubble = Vec2{-150, -40}}},
           bandage);
  // Her portrait on the popup wears the plaster she was given, where it is on her temple.
  if (Node* popup = frame.canvas.Descendant("LevelEnd")) {
    if (Node* portrait = popup->Descendant("Portrait")) {
      portrait->Sprite("Plaster", Art("portrait_plaster")).At(-24, 28);
    }
  }
}

}  // namespace general_hospital
