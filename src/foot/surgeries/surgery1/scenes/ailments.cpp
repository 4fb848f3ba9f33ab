#include "foot/surgeries/surgery1/scenes/ailments.h"

#include "foot/surgeries/common/kidney_dish.h"
#include "foot/surgeries/common/tool_building.h"

namespace foot::surgery1 {
namespace {

constexpr const char* kWoundNames[] = {"SmallWound (1)", "SmallWound (2)", "SmallWound (3)"};
constexpr const char* kSplinterNames[] = {"Thorn", "Pin", "Glass"};

// A sore that stays under the cream laid on it and fades with it, so that the skin is seen
// healed only once the cream has covered it.
class SoreUnderTheCream final : public Component {
 public:
  Ref<Image> cream;

 private:
  void OnUpdate() override {
    const bool covered = cream->node().LocalScale().x >= 0.9f;
    node().image().color = Color{1, 1, 1, covered ? cream->ShownAlpha() : 1};
  }
};

// A small wound that the tube treats: child 0 the dab of cream, child 1 the marker that the tube
// takes away as it lands, child 2 the sore, over the cream until the cream comes over it. Its node
// sits where the squeeze puts the tube, so the pictures are drawn at `picture` from it.
Node& AddSmallWound(Node& stage, std::string name, Vec2 place, Vec2 picture) {
  Node& wound = stage.Child(std::move(name)).At(place - picture).Tagged("SmallWound");
  wound.BoxTrigger({90, 90}, picture);
  Node& cream = wound.Sprite("Cream", "foot/level1/cream_dab").At(picture).Scaled(0.2f);
  cream.Add<ScaleTweener>(Vec3{0.2f, 0.2f, 1}, Vec3{1, 1, 1},
                          TweenerOptions{.time = 0.5f, .ease = Ease::OutBack, .enabled = false});
  wound.Sprite("Marker", {}).At(picture);
  Node& sore = wound.Sprite("Sore", "foot/level1/small_wound").At(picture);
  sore.Add<SoreUnderTheCream>().cream = cream.image();
  return wound;
}

// The close-up grows out of the gash into its place, and is seen only under its shade: it fades
// in as it leaves the gash.
class RisesIntoSight final : public Component {
 public:
  Ref<Node> shade;

 private:
  void OnUpdate() override {
    const float shown = std::clamp(1 + node().LocalPosition().y / 450, 0.f, 1.f);
    node().Require<CanvasGroup>().alpha = shade && shade->IsActive() ? shown : 0;
  }
};

Node& AddZoomPanel(Node& stage, Node& shade, std::vector<Ref<Node>>& germs) {
  constexpr std::array<Vec2, 8> kGerms{{{-250, 120},
                                        {-120, 230},
                                        {40, 170},
                                        {210, 200},
                                        {-220, -110},
                                        {-60, -40},
                                        {120, -150},
                                        {260, -40}}};
  Node& holder = stage.Child("ZoomHolder").At(kZoomCentre);
  Node& panel = holder.Sprite("ZoomPanel", "foot/level1/zoom_panel").At(kGash - kZoomCentre);
  panel.Add<CanvasGroup>(0.f);
  panel.Add<RisesIntoSight>().shade = shade;
  // Closed by playing it back, so it rests open.
  panel.Add<ScaleTweener>(Vec3{0, 0, 1}, Vec3{1, 1, 1}, TweenerOptions{.time = 0.5f});
  for (std::size_t i = 0; i < kGerms.size(); ++i) {
    Node& germ = AddTarget(panel, fmt::format("Insect{}", i + 1), "foot/level1/germ", kGerms[i],
                           "Insect", {90, 90});
    germ.Sprite("Legs", "foot/level1/germ_legs").SetSiblingIndex(0);
    germ.Turned(static_cast<float>(i) * 47);
    germs.push_back(germ);
  }
  return panel;
}

}  // namespace

Ailments AddAilments(Node& stage) {
  std::array<Ref<Node>, 4> smallWounds;
  for (int i = 0; i < 3; ++i) {
    smallWounds[i] = AddSmallWound(stage, kWoundNames[i], kSplinters[i], kSqueeze + kNozzle);
  }
  smallWounds[3] = AddSmallWound(stage, "ScrewWoundGO", kScrew, kScrewSqueeze + kNozzle);
  std::array<Ref<Node>, 3> splinters;
  for (int i = 0; i < 3; ++i) {
    Node& splinter =
        AddTarget(stage, kSplinterNames[i], fmt::format("foot/level1/{}_in", kSplinterNames[i]),
                  kSplinters[i], "Dirt", {80, 80});
    splinter.Sprite("Sore", "foot/level1/sore");
    splinter.ChildAt(0).SetSiblingIndex(0);
    splinters[i] = splinter;
  }
  Node& screw = AddTarget(stage, "Screw", "foot/level1/screw_in", kScrew, "Screw", {80, 80});

  std::array<Ref<Node>, 2> grazes, muds;
  for (int i = 0; i < 2; ++i) {
    Node& graze = AddTarget(stage, fmt::format("Graze{}", i + 1), "foot/level1/graze", kGrazes[i],
                            "Wound1", {50, 40});
    graze.Sprite("Grime", "foot/level1/grime");
    grazes[i] = graze;
  }
  for (int i = 0; i < 2; ++i) {
    Node& mud = AddTarget(stage, fmt::format("Mud{}", i + 1), "foot/level1/mud", kMuds[i], "Mud1",
                          {150, 110});
    mud.Sprite("Drips", "foot/level1/mud_drips");
    muds[i] = mud;
  }

  Node& gashHolder = stage.Child("GashHolder").At(kGash - kSuckerOnCut);
  Node& gash = gashHolder.Sprite("CutClose", "foot/level1/gash").At(kSuckerOnCut);
  std::array<Ref<Node>, 5> stitches;
  for (int i = 0; i < 5; ++i) {
    Node& stitch =
        gash.Child(fmt::format("StitchPlace{}", i + 1)).At(kStitches[i]).Tagged("CutClose");
    stitch.BoxTrigger({50, 70});
    if (i > 0) stitch.SetActive(false);
    stitches[i] = stitch;
  }
  Node& blood = AddTarget(gashHolder, "Cut", "foot/level1/blood", kSuckerOnCut, "Cut", {200, 90});
  blood.Add<ScaleTweener>(Vec3{1, 1, 1}, Vec3{0.05f, 0.05f, 1},
                          TweenerOptions{.time = 0.8f, .ease = Ease::InCubic, .enabled = false});

  // After the gash, so that the jar tipped over a cut, which lies in the cut's holder, is drawn
  // over the gash below it.
  std::array<Ref<Node>, 2> pinCuts;
  std::vector<Ref<Image>> medicine;
  for (int i = 0; i < 2; ++i) {
    Node& holder =
        stage.Child(fmt::format("PinCutHolder{}", i + 1)).At(kPinCuts[i] - kJarSpot - kJarMouth);
    Node& cut = AddTarget(holder, fmt::format("PinCut{}", i + 1), "foot/level1/pin_cut",
                          kJarSpot + kJarMouth, "PinCut", {90, 90});
    medicine.push_back(cut.Sprite("Salve", "foot/level1/pin_cut_salve").image());
    pinCuts[i] = cut;
  }

  Node& pimpleHolder = stage.Child("PimpleHolder").At(kPimple - kSyringeOnPimple);
  Node& pimple = AddTarget(pimpleHolder, "Pimple", "foot/level1/pimple", kSyringeOnPimple, "Pimple",
                           {110, 110});
  Node& swelling =
      AddTarget(stage, "Swelling", "foot/level1/swelling", kSwelling, "FingerSwell", {170, 200});

  // Round the stitched gash, on the middle of the sole there, its ends just inside the foot's
  // outline as it narrows towards the heel.
  constexpr Vec2 kWrapMiddle{3, kGash.y};
  constexpr float kWrapWidth = 0.74f;
  Node& bandageArea = stage.Child("FootBandage")
                          .At(kWrapMiddle)
                          .Scaled(kWrapWidth, 1)
                          .Tagged("Bandage")
                          .BoxTrigger({420, 320});
  // It unrolls from the sole's left edge to its right, behind the roll that lays it.
  Node& footBandage =
      bandageArea.Sprite("Wrap", "foot/level1/foot_bandage_wrap").At(-300, 0).Scaled(0, 1);
  footBandage.Add<ScaleTweener>(
      Vec3{0, 1, 1}, Vec3{1, 1, 1},
      TweenerOptions{.time = 0.6f, .ease = Ease::OutBack, .enabled = false});

  // The roll, standing on its end, that rolls along the wrap's end as it is laid, thinner as it
  // goes, until it is used up at the sole's far edge.
  Node& roll = stage.Sprite("Unrolling", "foot/level1/bandage_tray")
                   .At(kWrapMiddle + Vec2{-300 * kWrapWidth, 0})
                   .Turned(-90)
                   .Scaled(1.25f)
                   .Hidden();
  Node& hints = stage.Child("Hints");
  Node& plate = AddKidneyDish(stage, {0, 0}, true);
  Node& zoomArea = stage.Child("ZoomSpot").At(kGash).WithHitArea({300, 200});
  Node& dim = AddCloseUpShade(stage, "BlackImage");
  std::vector<Ref<Node>> germs;
  Node& zoomPanel = AddZoomPanel(stage, dim, germs);
  return {.swelling = swelling,
          .pimple = pimple,
          .muds = muds,
          .grazes = grazes,
          .splinters = splinters,
          .smallWounds = smallWounds,
          .screw = screw,
          .pinCuts = pinCuts,
          .blood = blood,
          .gash = gash,
          .stitches = stitches,
          .bandageArea = bandageArea,
          .footBandage = footBandage,
          .roll = roll,
          .hints = hints,
          .plate = plate,
          .zoomArea = zoomArea,
          .zoomPanel = zoomPanel,
          .dim = dim,
          .germs = germs,
          .medicine = medicine};
}

}  // namespace foot::surgery1
