#include <set>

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
// their leg, which a tool brings to the front as it treats them. Once the last is lasered, what
// they leave gives way to the tool that washes it, whose mist goes over it.
class CrowdOnTop final : public Component {
 private:
  void OnLateUpdate() override {
    // The one the laser is at work on is drawn over its neighbours, so that none covers the
    // laser.
    for (int i = 0; i + 1 < node().ChildCount(); ++i) {
      if (HoldsATool(node().ChildAt(i))) {
        node().ChildAt(i).BringToFront();
        break;
      }
    }
    const Node* leg = node().Parent();
    if (!leg || node().SiblingIndex() == leg->ChildCount() - 1) return;
    if (AnyAlive(node())) node().BringToFront();
  }
  static bool HoldsATool(const Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      const Node& each = node.ChildAt(i);
      if (each.Get<MoveTool_Controller>() || HoldsATool(each)) return true;
    }
    return false;
  }
  static bool AnyAlive(const Node& crowd) {
    for (int i = 0; i < crowd.ChildCount(); ++i) {
      const Node& each = crowd.ChildAt(i);
      const Collider* trigger = each.Get<Collider>();
      if (each.Get<GermsKillController>() && trigger && trigger->IsEnabled()) return true;
      if (AnyAlive(each)) return true;
    }
    return false;
  }
};

// A creature zapped by the laser leaves this copy of itself under the laser's dot, which shrinks
// all through the zap and fades away only as the ray lifts, so that the child sees it go under
// the ray and the ray always has something to work on.
class ZappedLook final : public Component {
 public:
  Ref<Node> copy;

 private:
  void OnLateUpdate() override {
    if (!zapped_) {
      if (node().Require<Collider>().IsEnabled()) return;
      zapped_ = true;
      copy->SetActive(true);
    }
    since_ += DeltaTime();
    const float done = std::clamp(since_ / kZap, 0.f, 1.f);
    copy->image().color.a = 1 - done * done * done;
    const float size = 1 - 0.7f * done;
    copy->SetLocalScale({size, size, 1});
    if (done >= 1) SetEnabled(false);
  }
  // The laser's burn.
  static constexpr float kZap = 2;
  bool zapped_ = false;
  float since_ = 0;
};

template <class Walk>
Walk& AddCreature(Node& parent, const std::string& name, Vec2 place, std::string_view sound = {}) {
  Node& germ = AddGerm(parent, name, Art(Lower(name)), place);
  if (!sound.empty()) germ.Add<AudioSource>(Clip(fmt::format("foot/tool_dirt/{}", sound)));
  germ.Add<ZappedLook>().copy = germ.Sprite("Zapped", Art(Lower(name))).Hidden();
  return germ.Add<Walk>();
}

// A wandering germ stops where the laser gets it, so that the slime it leaves stays put.
class StopsWhereItIsZapped final : public Component {
 public:
  Ref<GermsAnimationScript_Dorvanek> walk;

 private:
  void OnUpdate() override {
    if (node().Require<Collider>().IsEnabled()) return;
    if (walk) walk->StopAllRoutines();
    StopTweens(node());
    SetEnabled(false);
  }
};

Node& AddPathGerm(Node& parent, const std::string& name, Vec2 place, std::vector<Vec3> path) {
  Node& germ = AddGerm(parent, name, Art("germ"), place);
  auto& walk = germ.Add<GermsAnimationScript_Dorvanek>();
  walk.ant = germ;
  walk.antMovementsTime.assign(path.size(), 0.8f);
  walk.antMovementsWait.assign(path.size(), 0.6f);
  walk.antMovements = std::move(path);
  germ.Add<StopsWhereItIsZapped>().walk = walk;
  germ.Add<ZappedLook>().copy = germ.Sprite("Zapped", Art("germ")).Hidden();
  return germ;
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
  // shin, the beetle above it, and the worm and the germ highest, each clear of the others, so
  // that the laser coming up from the tray meets only the one it is aimed at, the lower ones
  // being gone by then.
  Node& crowd = room.Leg(kLeft).Child("Creatures").At(-175, 60);
  crowd.Add<CrowdOnTop>();
  // The ant's way and the beetle's run a little lower than the crowd's, so that none of them ever
  // crawls over another.
  Node& antWay = crowd.Child("AntWay").At(0, -70);
  AddCreature<AntAnimationScript>(antWay, "Ant", {150, -200}, "ant_patter");
  // The beetle is drawn a little smaller, and its way with it, so that at every turn of it its
  // legs stay inside the leg's outline. It walks as a lobster does.
  Node& beetleWay = crowd.Child("BeetleWay").At(46, -25).Scaled(0.68f);
  AddCreature<LobsterAnimationScript>(beetleWay, "Beetle", {250, 35}, "beetle_click");
  AddCreature<EarthWormAnimationScript>(crowd, "Worm", {228, 112}, "worm_squirm");
  // A little smaller than the others, its way short of the shorts' hem and of the leg's outline.
  AddPathGerm(crowd, "PathGerm", {119, 140},
              {{119, 140, 0}, {130, 158, 0}, {114, 162, 0}, {117, 130, 0}})
      .Scaled(0.85f);
  auto& fade = crowd.Add<SplashesFade>();
  ForEachGerm(crowd,
              [&](GermsKillController& germ) { fade.splashes.push_back(germ.GO_GermSplashImage); });

  auto& shower = AddShower(room, {kLeft, kMud, 2, true});
  auto& laser = AddLaser(room, {kLeft, kGerm, 4}, true);
  ChainLeg(room, kLeft, Nodes(shower, laser));
}

// The twinkles that the lasered germs leave fade within a second of each germ's going; the spray
// would wash any still there off the skin, each as the mist reaches it from the nozzle, so that
// the leg ends clean.
class SlimeWashesOff final : public Component {
 public:
  Ref<Collider> sprayed;  // the spray's place, whose trigger goes off as the spray starts
  Ref<Node> nozzle;
  std::vector<Ref<Image>> slime;

 private:
  void OnUpdate() override {
    for (const Ref<Image>& patch : slime) {
      const Node* owner = patch ? patch->node().Parent() : nullptr;
      if (!owner || !owner->Get<GermsKillController>()) continue;
      if (patch->FadeAlpha() < 0.95f || settled_.contains(patch.get())) continue;
      patch->CrossFadeAlpha(0, 1);
      settled_.insert(patch.get());
    }
    if (!sprayed || sprayed->IsEnabled()) return;
    since_ += DeltaTime();
    for (Ref<Image>& patch : slime) {
      if (!patch) continue;
      const float way = glm::distance(patch->node().Position().xy(), nozzle->Position().xy());
      if (since_ < kFirstMist + way / kMistSpeed) continue;
      patch->CrossFadeAlpha(0, 1.2f);
      patch = {};
    }
  }

  // The first puff leaves the nozzle this long after the press, and the mist drifts this fast.
  static constexpr float kFirstMist = 0.15f;
  static constexpr float kMistSpeed = 500;
  float since_ = 0;
  std::set<const Image*> settled_;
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
  // What the spray is for: an itchy rash on the shin, which fades as the mist reaches it.
  Node& rash = skin.Sprite("Rash", Art("rash")).At(0, 20);
  rash.SetSiblingIndex(0);
  auto& ring = skin.Require<ToolDirtSupportScript>();
  ring.thisHint = skin.ChildAt(1);
  OneRingAtATime::Mark(skin.ChildAt(1));
  ring.hasHint = true;

  auto& laser = AddLaser(room, {kRight, kGerm, 3, true}, true);
  auto& cotton = AddCotton(room, {kRight, kSore, 2});
  auto& spray = AddSpray(room, {kRight, kSkin});
  ShowOnTurnOf(skin.ChildAt(1), spray.node());
  ChainLeg(room, kRight, Nodes(laser, cotton, spray));
  auto& wash = crowd.Add<SlimeWashesOff>();
  wash.sprayed = skin.Require<Collider>();
  wash.nozzle = spray.sprayParticles->node();
  for (int i = 0; i < crowd.ChildCount(); ++i) {
    wash.slime.push_back(crowd.ChildAt(i).Require<GermsKillController>().GO_GermSplashImage);
  }
  wash.slime.push_back(rash.image());
}

}  // namespace

void BuildGermsLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 5, PatientOfLevel(5));
  FirstLeg(room);
  SecondLeg(room);
}

}  // namespace foot::tool_dirt
