#include "foot/shell/hint_controller.h"
#include "foot/tool_dirt/creatures.h"
#include "foot/tool_dirt/scenes/levels.h"
#include "foot/tool_dirt/scenes/patient.h"
#include "foot/tool_dirt/scenes/tool_builders.h"

// Level 5: mud washed off, a crowd of crawling germs lasered away; then the other leg's germs,
// sores wiped, and a spray to finish.
namespace foot::tool_dirt {
namespace {

constexpr const char* kMud = "ShowerDirt";
constexpr const char* kGerm = "Germ";
constexpr const char* kSore = "CottonDirt";
constexpr const char* kSkin = "SprayArea";

// A creature on the leg that the laser kills: its picture on its own node, a splash for its end.
Node& AddGerm(Node& parent, const std::string& name, const Picture& picture, Vec2 place) {
  Node& germ = parent.Sprite(name, picture).At(place).Tagged(kGerm).BoxTrigger({56, 56});
  germ.Add<ToolDirtSupportScript>();
  auto& kill = germ.Add<GermsKillController>();
  kill.GO_GermSplashImage = germ.Sprite("Splash", Art("germ_splash")).image();
  kill.GO_GermAnimationScript = germ;
  return germ;
}

// The creatures, and the laser at work on one of them, are drawn over the mud and the sores of
// their leg, which a tool brings to the front as it treats them.
class CrowdOnTop final : public Component {
 private:
  void OnLateUpdate() override {
    const Node* leg = node().Parent();
    if (leg && node().SiblingIndex() != leg->ChildCount() - 1) node().BringToFront();
  }
};

// A creature whose own picture goes the moment it is stopped leaves this copy of itself under the
// laser's dot, which fades as it is zapped, so that the child sees it go under the ray.
class ZappedLook final : public Component {
 public:
  Ref<Node> copy;

 private:
  void OnLateUpdate() override {
    const Image* own = node().Get<Image>();
    if (!own || own->IsEnabled()) return;
    copy->SetActive(true);
    copy->image().CrossFadeAlpha(0, 0.8f);
    SetEnabled(false);
  }
};

template <class Walk>
Walk& AddCreature(Node& parent, const std::string& name, Vec2 place, std::string_view sound = {}) {
  Node& germ = AddGerm(parent, name, Art(Lower(name)), place);
  if (!sound.empty()) germ.Add<AudioSource>(Clip(fmt::format("foot/tool_dirt/{}", sound)));
  germ.Add<ZappedLook>().copy = germ.Sprite("Zapped", Art(Lower(name))).Hidden();
  return germ.Add<Walk>();
}

void AddPathGerm(Node& parent, const std::string& name, Vec2 place, std::vector<Vec3> path) {
  Node& germ = AddGerm(parent, name, Art("germ"), place);
  auto& walk = germ.Add<GermsAnimationScript_Dorvanek>();
  walk.ant = germ;
  walk.antMovementsTime.assign(path.size(), 0.8f);
  walk.antMovementsWait.assign(path.size(), 0.6f);
  walk.antMovements = std::move(path);
}

// On the first leg, where no spray comes, each splash fades a moment after its creature has gone,
// so that the leg is clean before the other one comes.
class SplashesFade final : public Component {
 public:
  std::vector<Ref<Image>> splashes;

 private:
  void OnUpdate() override {
    for (Ref<Image>& splash : splashes) {
      if (!splash || splash->FadeAlpha() < 0.95f) continue;
      splash->CrossFadeAlpha(0, 1.2f);
      splash = {};
    }
  }
};

template <class Each>
void ForEachGerm(Node& node, const Each& each) {
  if (auto* germ = node.Get<GermsKillController>()) each(*germ);
  for (int i = 0; i < node.ChildCount(); ++i) ForEachGerm(node.ChildAt(i), each);
}

void FirstLeg(const LegRoom& room) {
  for (const Vec2 place : {Vec2{-10, 190}, Vec2{20, -230}}) {
    AddDirt(
        room, kLeft,
        {.name = "Mud", .tag = kMud, .picture = Art("mud"), .place = place, .trigger = {80, 70}});
  }
  // The creatures walk a little way to either side of their parent's middle: the ant low on the
  // shin, the lobster above it, and the worm and the germ highest, each clear of the others, so
  // that the laser coming up from the tray meets only the one it is aimed at, the lower ones
  // being gone by then.
  Node& crowd = room.Leg(kLeft).Child("Creatures").At(-175, 60);
  crowd.Add<CrowdOnTop>();
  // The ant's way and the lobster's run a little lower than the crowd's, so that none of them ever
  // crawls over another.
  Node& antWay = crowd.Child("AntWay").At(0, -70);
  AddCreature<AntAnimationScript>(antWay, "Ant", {150, -200}, "ant_patter");
  Node& lobsterWay = crowd.Child("LobsterWay").At(0, -25);
  AddCreature<LobsterAnimationScript>(lobsterWay, "Lobster", {250, 35}, "lobster_click");
  AddCreature<EarthWormAnimationScript>(crowd, "Worm", {228, 112}, "worm_squirm");
  AddPathGerm(crowd, "PathGerm", {122, 150},
              {{122, 150, 0}, {146, 184, 0}, {106, 190, 0}, {112, 140, 0}});
  auto& fade = crowd.Add<SplashesFade>();
  ForEachGerm(crowd,
              [&](GermsKillController& germ) { fade.splashes.push_back(germ.GO_GermSplashImage); });

  auto& shower = AddShower(room, {kLeft, kMud, 2, true});
  auto& laser = AddLaser(room, {kLeft, kGerm, 4}, true);
  ChainLeg(room, kLeft, Nodes(shower, laser));
}

// The spray washes the lasered germs' splashes away, so that the leg ends clean.
class SplashesWashOff final : public Component {
 public:
  Ref<Collider> sprayed;  // the spray's place, whose trigger goes off as the spray starts
  std::vector<Ref<Image>> splashes;

 private:
  void OnUpdate() override {
    if (!sprayed || sprayed->IsEnabled()) return;
    for (const Ref<Image>& splash : splashes) splash->CrossFadeAlpha(0, 1.5f);
    SetEnabled(false);
  }
};

void SecondLeg(const LegRoom& room) {
  Node& crowd = room.Leg(kRight).Child("Germs").At(0, 0);
  crowd.Add<CrowdOnTop>();
  AddPathGerm(crowd, "Germ", {-40, 200}, {{-40, 200, 0}, {-10, 220, 0}});
  AddPathGerm(crowd, "Germ", {40, 40}, {{40, 40, 0}, {60, 10, 0}});
  AddPathGerm(crowd, "Germ", {-20, -200}, {{-20, -200, 0}, {10, -180, 0}});
  // Low enough that the swab wiping the upper sore stays below the shorts.
  for (const Vec2 place : {Vec2{30, 110}, Vec2{10, -110}}) {
    AddDirt(room, kRight,
            {.name = "Sore",
             .tag = kSore,
             .picture = Art("sore"),
             .place = place,
             .trigger = kSoreTrigger});
  }
  // Where the spray goes: a ring round the middle germ's splash, which goes when the spray begins.
  Node& skin = AddStayingDirt(room, kRight,
                              {.name = "Skin",
                               .tag = kSkin,
                               .picture = Art("hint_ring"),
                               .place = {-50, 25},
                               .trigger = {160, 300}},
                              {30, -145});  // beside the shin, below the patient
  auto& ring = skin.Require<ToolDirtSupportScript>();
  ring.thisHint = skin.ChildAt(0);
  OneRingAtATime::Mark(skin.ChildAt(0));
  ring.hasHint = true;

  auto& laser = AddLaser(room, {kRight, kGerm, 3, true}, true);
  auto& cotton = AddCotton(room, {kRight, kSore, 2});
  auto& spray = AddSpray(room, {kRight, kSkin});
  ShowOnTurnOf(skin.ChildAt(0), spray.node());
  ChainLeg(room, kRight, Nodes(laser, cotton, spray));
  auto& wash = crowd.Add<SplashesWashOff>();
  wash.sprayed = skin.Require<Collider>();
  for (int i = 0; i < crowd.ChildCount(); ++i) {
    wash.splashes.push_back(crowd.ChildAt(i).Require<GermsKillController>().GO_GermSplashImage);
  }
}

}  // namespace

void BuildGermsLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 5, PatientOfLevel(5));
  FirstLeg(room);
  SecondLeg(room);
}

}  // namespace foot::tool_dirt
