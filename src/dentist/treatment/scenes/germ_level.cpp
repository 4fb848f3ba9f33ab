/*
 * Builds the germ level: a microscope that is given the tongue screen to open, and the wooden
 * tweezers beside it. kGerms drives both views, since each entry is drawn large under the lens and
 * again as a small speck on the tongue. In the lens a tap goes to the germ it hits; when the
 * screen raises onCleared, the specks are hidden and the finish effect is shown. The screen is
 * built hidden, and events carry the play from there.
 */
#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/scenes/tweezer_station.h"
#include "dentist/treatment/tongue/microscope_tool.h"
#include "dentist/treatment/tongue/tongue_screen.h"
#include "kit/kit.h"

namespace dentist {
namespace {

struct Germ {
  const char* colour;
  Vec2 underLens;
  Vec2 onTongue;
};

// The order matters: the index picks the pictures germ1 to germ4, and index 3 alone is the one
// that wriggles. An entry left out would still compile, with a null colour for the splat's name.
constexpr std::array<Germ, TongueScreenManager::kGermCount> kGerms{{
    {"green", {-124, 104}, {-108, 4}},
    {"purple", {124, 96}, {-36, 26}},
    {"gold", {-100, -112}, {34, -4}},
    {"blue", {104, -120}, {100, 22}},
}};

std::string GermPicture(int index, std::string_view look) {
  return fmt::format("dentist/tongue/germ{}_{}", index + 1, look);
}

TongueBacteria& AddGerm(TongueScreenManager& screen, Node& germs, int index) {
  const bool wriggles = index == 3;
  Node& node = germs.Sprite("Germ", GermPicture(index, wriggles ? "cheeky" : "startled"));
  node.At(kGerms[index].underLens).WithHitArea({180, 180});
  Node& alive = node.Child("Alive");

  auto& germ = node.Add<TongueBacteria>();
  germ._tongueScreenManager = screen;
  germ.spriteOfPuchukBacteria = fmt::format("dentist/tongue/splat_{}", kGerms[index].colour);
  // The times run 0.35, 0.43, 0.51 and 0.59, so the germs do not beat in step.
  germ.anim = kit::Pulse(node, 1.08f, 0.35f + 0.08f * index);
  node.Pointer().onDown.Add(germ, &TongueBacteria::ObjectPointerDown);
  // A splat spreads over its neighbours, and must not take the taps meant for them.
  node.Pointer().onDown.Add(node.Add<CanvasGroup>(),
                            [](CanvasGroup& group) { group.takesPointer = false; });

  if (wriggles) {
    kit::Bubbles(alive).style.rate = 2;
    auto& wriggle = node.Add<BacteriaAnimation>();
    wriggle.sprite1 = GermPicture(index, "cheeky");
    wriggle.sprite2 = GermPicture(index, "wriggling");
    node.Pointer().onDown.Add(wriggle, &BacteriaAnimation::ObjectPointerDown);
  } else {
    node.image().SetEnabled(false);
    kit::Sway(alive.Sprite("Look", GermPicture(index, "cheeky")), 8, 0.5f + 0.1f * index);
  }
  return germ;
}

TongueScreenManager& AddTongueScreen(const TreatmentRoom& room) {
  Node& root = room.popups.Child("TongueScreen").Hidden();
  auto& screen = root.Add<TongueScreenManager>();
  screen._gameplayMainManager = room.manager;
  screen.bgTongue = kit::Shade(root);
  // The lens swells by almost a third before it shrinks away, so it is drawn a little smaller
  // within a holder that swells: at its fullest it still fits the screen.
  constexpr float kLensScale = 0.72f;
  // A swell of a third takes 0.72 to 0.96, still under full size. The holder is what the screen is
  // given to scale, so the lens keeps its own scale.
  Node& holder = root.Child("LensHolder").At(0, -40);
  Node& lens = holder.Sprite("Lens", "dentist/tongue/lens").Scaled(kLensScale);
  kit::PopIn(lens, 0.6f).SetEnabled(true);
  screen.tongueScreenPanel = holder;

  Node& germs = lens.Child("Germs");
  std::vector<Ref<TongueBacteria>> earlier;
  for (int i = 0; i < std::ssize(kGerms); ++i) {
    TongueBacteria& germ = AddGerm(screen, germs, i);
    Particles& sparkle = kit::SparkleBurst(lens);
    sparkle.node().At(kGerms[i].underLens);
    germ.onSquashed.Add(sparkle, &Particles::Play);
    ReactTo(germ.onSquashed, room, kit::Mood::Happy);
    // The list is copied as it stands, so the third germ holds the two before it. The hand
    // therefore points to the first germ still alive, and a Ref that has gone empty counts as
    // dead.
    AddGuideHand(lens, germ.node(), "", [earlier, germ = Ref(germ)] {
      const auto lives = [](const Ref<TongueBacteria>& each) { return each && each->IsAlive(); };
      return lives(germ) && std::ranges::none_of(earlier, lives);
    });
    // Added only after the capture: a germ in its own list would block its own hand while it
    // lives.
    earlier.emplace_back(germ);
  }
  return screen;
}

void AddMicroscope(const TreatmentRoom& room) {
  auto& microscope = AddTrayTool<MicroscopeTool>(
      room, kLeftOfTwo,
      {.name = "Microscope", .inTray = "dentist/tongue/microscope", .tipSize = {80, 80}});
  microscope.hint = AddRings(room, {kTongue}, 84);
  AddGuideHand(room.effects, microscope, MicroscopeTool::kTarget);

  Node& troubles = AddTroubles(room, microscope.Index());
  troubles.Child("TongueSpot").At(kTongue).Tagged(MicroscopeTool::kTarget).BoxTrigger({160, 50});
  for (int i = 0; i < std::ssize(kGerms); ++i) {
    Node& speck = troubles.Sprite("Speck", GermPicture(i, "cheeky")).Scaled(0.36f);
    kit::Bob(speck.At(kTongue + kGerms[i].onTongue), {0, 9}, 0.3f + 0.07f * i);
  }

  TongueScreenManager& screen = AddTongueScreen(room);
  microscope.panelTongueScreen = screen.node();
  // Squashing one germ leaves its speck on the tongue; the layer goes as a whole when the screen
  // is cleared.
  screen.onCleared.Add(troubles, &Node::SetActive, false);
  screen.onCleared.Add(AddFinishParticle(room.effects, kTongue, {300, 100}), &Node::SetActive,
                       true);
}

}  // namespace

void AddGermLevel(const TreatmentRoom& room) {
  AddMicroscope(room);
  AddWoodTweezers(room, kRightOfTwo);
}

}  // namespace dentist
