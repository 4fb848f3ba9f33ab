#include "kit/kit.h"
#include "minigames/hyper/camera_shaker.h"
#include "minigames/hyper/contact_tools.h"
#include "minigames/hyper/erasers.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/scene_components.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

struct Nail {
  Vec2 at;
  Vec2 radius;
};
// On the front picture, from the big toe out.
constexpr std::array<Nail, 5> kNails{{{{-132, 428}, {38, 32}},
                                      {{-28, 456}, {26, 23}},
                                      {{56, 443}, {23, 21}},
                                      {{126, 414}, {20, 18}},
                                      {{182, 370}, {17, 15}}}};
// Free spots on the front and the sole; each level scatters its hairs, foam and splinters over
// some of them.
constexpr std::array<Vec2, 14> kHairSpots{{{-70, -230},
                                           {-20, -260},
                                           {40, -235},
                                           {85, -200},
                                           {-95, -120},
                                           {-35, -150},
                                           {30, -110},
                                           {90, -80},
                                           {-60, -30},
                                           {20, -10},
                                           {-100, -300},
                                           {70, -290},
                                           {0, -200},
                                           {-5, -60}}};
// Hairs lie every way.
constexpr std::array<float, 14> kHairTurns{-25, 12, -13, 24,  -1, 11, -14,
                                           23,  -2, 10,  -15, 22, -3, 9};
constexpr int kHairs = 10;
// How far the hairs keep from the splashes of mud, where they can, in the picture's pixels.
constexpr float kClearOfMud = 85;
// The mud keeps above this, in the picture's pixels, where it can: the hairs grow below.
constexpr float kHairsBelow = -100;
constexpr std::array<Vec2, 11> kFoamSpots{{{-80, 200},
                                           {40, 240},
                                           {-30, 110},
                                           {80, 90},
                                           {-90, -20},
                                           {20, -40},
                                           {-40, -160},
                                           {70, -180},
                                           {-20, 300},
                                           {90, -40},
                                           {-85, 60}}};
constexpr int kFoam = 8;
constexpr std::array<Vec2, 3> kPimpleSpots{{{-40, 120}, {60, 40}, {-70, -90}}};
// How far the splashes of mud keep from the pimple, in the picture's pixels.
constexpr float kClearOfThePimple = 90;
constexpr std::array<Vec2, 5> kGlassSpots{{{-70, 150}, {60, 60}, {-30, -60}, {70, 220}, {-90, 30}}};
constexpr int kGlass = 3;
constexpr std::array<Vec2, 4> kPinSpots{{{80, -150}, {-80, -170}, {20, -230}, {-40, -250}}};
constexpr int kPins = 2;

// While the picker grips its piece, an arrow beside it shows which way to pull: on the side away
// from the nearest of the other pieces still in, so that it never hides one.
class PullHint final : public Component {
 public:
  Ref<Picker> picker;
  Ref<Node> arrow;
  // The part whose pieces it keeps clear of, and how far beside the tool it stands, in the
  // holder's units.
  Ref<Node> region;
  Vec2 beside{105, 140};

 private:
  void OnUpdate() override {
    const LevelFlow* flow = LevelFlow::Running();
    const bool gripping = picker->Collition_Stayed && flow && flow->toolCanWork;
    if (gripping && !arrow->IsSwitchedOn()) {
      arrow->SetLocalPosition({NearestOtherIsLeft() ? beside.x : -beside.x, beside.y, 0});
    }
    if (arrow->IsSwitchedOn() != gripping) arrow->SetActive(gripping);
  }

  bool NearestOtherIsLeft() const {
    const Vec2 here(node().Position());
    const Node* held = picker->_pickable.get();
    float nearest = std::numeric_limits<float>::max();
    bool left = false;
    const std::function<void(const Node&)> visit = [&](const Node& at) {
      for (int i = 0; i < at.ChildCount(); ++i) {
        const Node& child = at.ChildAt(i);
        if (!child.IsActive()) continue;
        const Collider* live = child.Get<Collider>();
        if (&child != held && child.Get<TagAssigner>() && live && live->IsLive()) {
          const float away = glm::distance(Vec2(child.Position()), here);
          if (away < nearest) {
            nearest = away;
            left = child.Position().x < here.x;
          }
        }
        visit(child);
      }
    };
    if (region) visit(*region);
    return left;
  }
};

// A splash of mud on the foot: it goes with the foam over it, in the frame the water washes the
// foam off, so the foot is clean where the water has been and no bare mud is seen after the foam.
class WashedAway final : public Component {
 public:
  std::shared_ptr<const std::vector<Ref<Node>>> foam;

 private:
  void OnLateUpdate() override {
    if (washed_) return;
    if (!cover_) {
      for (const Ref<Node>& patch : *foam) {
        if (!patch || !patch->IsActive()) continue;
        if (glm::distance(Vec2(patch->Position()), Vec2(node().Position())) < 0.2f) cover_ = patch;
      }
      return;
    }
    washed_ = !cover_->IsActive();
    if (washed_) node().image().color.a = 0;
  }

  Ref<Node> cover_;
  bool washed_ = false;
};

// The shower's hose, from the tap on the wall to the shower's handle: a row of steel rings along
// a curve that leaves the tap upward and runs on out of the handle's end, as a hose does, so that
// it never lies along the handle; drawn while the shower is out.
class Hose final : public Component {
 public:
  Ref<Node> shower;
  // The handle's end, on the shower, and a point beyond it along the handle.
  Ref<Node> end, beyond;
  // Where the hose leaves the tap, in the world's pixels.
  Vec2 tap{0};
  std::vector<Ref<Node>> rings;

 private:
  void OnLateUpdate() override {
    const bool out = shower->IsActive() && shower->LocalScale().x > 0.25f;
    int shown = 0;
    if (out) {
      const Vec2 to = Vec2(end->Position()) / kArtScale;
      Vec2 along = Vec2(beyond->Position()) / kArtScale - to;
      along = glm::length(along) > 0.01f ? glm::normalize(along) : Vec2(0, 1);
      const float reach = glm::distance(tap, to);
      const float stiff = std::clamp(0.35f * reach, 50.f, 150.f);
      // A cubic curve: out of the tap upward and into the handle's end along the handle.
      const Vec2 a = tap + Vec2(30, stiff);
      const Vec2 b = to + along * stiff;
      const auto at = [&](float t) {
        const float u = 1 - t;
        return u * u * u * tap + 3 * u * u * t * a + 3 * u * t * t * b + t * t * t * to;
      };
      float length = 0;
      for (int i = 1; i <= 16; ++i) {
        length += glm::distance(at(static_cast<float>(i - 1) / 16), at(static_cast<float>(i) / 16));
      }
      shown = std::clamp(static_cast<int>(length / 8) + 2, 2, static_cast<int>(rings.size()));
      for (int i = 0; i < shown; ++i) {
        const Vec2 point = at(static_cast<float>(i) / static_cast<float>(shown - 1));
        rings[i]->SetLocalPosition(Vec3(point.x, point.y, 0));
        if (!rings[i]->IsSwitchedOn()) rings[i]->SetActive(true);
      }
    }
    for (int i = shown; i < static_cast<int>(rings.size()); ++i) {
      if (rings[i]->IsSwitchedOn()) rings[i]->SetActive(false);
    }
  }
};

// Where the tap on the room's wall lets the hose out.
constexpr Vec2 kTap{-294, -196};
constexpr int kHoseRings = 130;

// A free spot and how it is turned.
struct Spot {
  Vec2 at;
  float turn = 0;
};

// The spots a level uses, `count` of those given, drawn as the scene is built: so the still
// picture with the card shows each ailment where the level will have it.
std::vector<Spot> Draw(std::span<const Vec2> spots, int count, std::span<const float> turns = {}) {
  std::vector<Spot> all;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    all.push_back({spots[i], i < turns.size() ? turns[i] : 0.f});
  }
  for (int i = 0; i < count; ++i) {
    const int left = static_cast<int>(all.size()) - i;
    std::swap(all[i], all[i + RandomInt(0, left)]);
  }
  all.resize(count);
  return all;
}

// Free spots under `parent`.
std::vector<Ref<Node>> Spots(Node& parent, std::span<const Spot> spots) {
  Node& free = parent.Child("Spots");
  std::vector<Ref<Node>> all;
  for (const Spot& at : spots) {
    all.push_back(Ref(free.Child("Spot").At(at.at.x, at.at.y).Turned(at.turn)));
  }
  return all;
}

// A scatterer on `parent` that makes one of what `build` makes on each of the spots given.
void Scatter(Node& parent, std::span<const Spot> spots, std::function<Node&(Node&)> build) {
  auto& scatter = parent.Add<AssigneMeRandomPostions>();
  scatter.AvaliablePostions = Spots(parent, spots);
  scatter.Pref_Object.build = std::move(build);
  scatter.NumberOfObjectsRequired = static_cast<int>(spots.size());
}

Node& Region(Node& foot, std::string name) { return foot.Child(std::move(name)).Hidden(); }

void Record(GameManager_Hyper& manager, ToolName name, Node& tool, Node& region, FootSide side,
            std::string_view icon) {
  Tool_Hyper& record = manager.tools[static_cast<int>(name)];
  record.toolName = name;
  record.toolObject = tool;
  record.regionObject = region;
  record.footSide = side;
  record.progressBarImage = Art(icon);
}

void Treats(GameManager_Hyper& manager, ToolName name, Picture ailment) {
  manager.tools[static_cast<int>(name)].ailment = std::move(ailment);
}

Ref<AudioSource> Sound(Node& node, std::string_view clip) {
  return node.Add<AudioSource>(Clip(fmt::format("minigames/hyper/{}", clip)));
}

Node& Effect(Node& world, std::string name) {
  return kit::SparkleBurst(world, std::move(name)).node();
}

void SoapAndWater(Node& world, Node& foot, Node& tools, GameManager_Hyper& manager,
                  std::vector<Mark>& marks, Vec2 pimple) {
  Node& soapRegion = Region(foot, "SoapRegion");
  soapRegion.Sprite("Grime", Art("grime"));
  marks.push_back({ToolName::Soap, Art("grime")});
  Node& foamRegion = Region(foot, "FoamRegion");
  // A splash of mud lies where each patch of foam will be; the soap rubbed over a splash brings
  // out foam, and the water that washes the foam off takes the mud with it.
  // Clear of the pimple, so that no splash hides it, and above the shin, where the hairs grow.
  std::vector<Vec2> clear;
  for (const Vec2& spot : kFoamSpots) {
    if (glm::distance(spot, pimple) >= kClearOfThePimple && spot.y >= kHairsBelow) {
      clear.push_back(spot);
    }
  }
  std::vector<Vec2> high;
  for (const Vec2& spot : kFoamSpots) {
    if (spot.y >= kHairsBelow) high.push_back(spot);
  }
  const std::vector<Spot> foamSpots = static_cast<int>(clear.size()) >= kFoam ? Draw(clear, kFoam)
                                      : static_cast<int>(high.size()) >= kFoam
                                          ? Draw(high, kFoam)
                                          : Draw(kFoamSpots, kFoam);
  auto foam = std::make_shared<std::vector<Ref<Node>>>();
  for (const Spot& spot : foamSpots) {
    Node& mud =
        soapRegion.Sprite("Skin", Art("mud_splat")).At(spot.at.x, spot.at.y).BoxTrigger({120, 84});
    mud.Add<TagAssigner>(Tags::Gangagi);
    mud.Add<WashedAway>().foam = foam;
    marks.push_back({ToolName::Soap, Art("mud_splat"), spot.at});
  }

  Node& soapNode = Holder(tools, "Soap", RestInTray({0, 0}), Tags::Gangagi);
  soapNode.CircleTrigger(50);
  KeepInView(soapNode, soapNode.Sprite("Look", Art("soap")));
  auto& soap = soapNode.Add<Soap>();
  soap.NumberOfobjectsOpenPerHit = 2;
  soap.SoapSound = Sound(soapNode, "soap");
  Node& bubbles = soapNode.Child("Bubbles");
  soap.particle = kit::Bubbles(bubbles);
  soap.DonePartical = DoneEffect(world, "SoapDone");
  // Each patch waits hidden for the soap, and is the shower's to wash off.
  Scatter(foamRegion, foamSpots, [&soap, foam](Node& parent) -> Node& {
    // Its heart, so that the water washes off the patch it lands on and not its neighbours.
    Node& patch = parent.Sprite("Foam", Art("foam")).BoxTrigger({96, 76}).Hidden();
    patch.Add<TagAssigner>(Tags::SoapPartical);
    soap.AvaliableObjets.push_back(Ref(patch));
    foam->push_back(Ref(patch));
    return patch;
  });

  Node& showerNode = Holder(tools, "Shower", {-230, -420}, Tags::SoapPartical);
  // As wide and as long as the spray, from just below the head to where the water lands, so that
  // the foam under any of the streams is washed off, and only that.
  showerNode.BoxTrigger({110, 170}, {0, -105});
  KeepInView(showerNode, showerNode.Sprite("Look", Art("shower")));
  // The hose runs under the tools, from the tap to the handle.
  Node& hoseNode = world.Child("Hose");
  hoseNode.SetSiblingIndex(tools.SiblingIndex());
  auto& hose = hoseNode.Add<Hose>();
  hose.shower = showerNode;
  hose.end = showerNode.Child("HoseEnd").At(100, 220);
  // The handle runs from the head up this way, (64, 124) in the picture.
  hose.beyond = showerNode.Child("HoseBeyond").At(100 + 32, 220 + 62);
  hose.tap = kTap;
  for (int i = 0; i < kHoseRings; ++i) {
    hose.rings.push_back(Ref(hoseNode.Sprite("Ring", Art("hose_ring")).Hidden()));
  }
  Node& jet = showerNode.Sprite("Jet", Art("water_jet")).Hidden();
  auto& shower = showerNode.Add<WaterMachine>();
  shower.NumberOfSoapParticals = kFoam;
  shower.particle = jet;
  shower.Gandagi = soapRegion.Descendant("Grime");
  // The grime is gone, by a share at each patch, by the time the last patch is washed off.
  shower.fadeLimitForShower = 0.01f;
  shower.fadeIntensity = 1.f / kFoam;
  shower.panisound = Sound(showerNode, "splash");
  shower.DonePartical = DoneEffect(world, "ShowerDone");

  Record(manager, ToolName::Soap, soapNode, soapRegion, FootSide::Front, "icon_soap");
  Record(manager, ToolName::Water, showerNode, foamRegion, FootSide::Front, "icon_shower");
  Treats(manager, ToolName::Soap, Art("mud_splat"));
  manager.tools[static_cast<int>(ToolName::Soap)].postRequisite = ToolName::Water;
  manager.tools[static_cast<int>(ToolName::Water)].preRequisite = ToolName::Soap;
}

void TrimmerAndCutter(Node& world, Node& foot, Node& tools, GameManager_Hyper& manager,
                      std::vector<Mark>& marks) {
  Node& hairs = Region(foot, "Hairs");
  Node& trimmerNode = Holder(tools, "Trimmer", RestInTray({10, 100}), Tags::Trimmer);
  trimmerNode.CircleTrigger(36);
  Node& look = trimmerNode.Sprite("Look", Art("trimmer_1"));
  KeepInView(trimmerNode, look);
  auto& trimmer = trimmerNode.Add<Trimmer>();
  trimmer.sprite1 = Art("trimmer_1");
  trimmer.sprite2 = Art("trimmer_2");
  trimmer.objectRender = look;
  trimmer.AnimationTime = 0.05f;
  trimmer.MachineSound = Sound(trimmerNode, "buzz");
  trimmer.HairCut = Sound(trimmerNode, "snip");
  trimmer.Machine_On_OFF = Sound(trimmerNode, "snip");
  // A little puff at each hair, small enough that the hairs are seen to go.
  trimmer.Particals = [&world]() -> Node& {
    Particles& puff = kit::SparkleBurst(world, "HairPuff");
    puff.style.burst = 5;
    // It stays at the hair, close under the trimmer's head.
    puff.style.speed = {30, 90};
    puff.style.life = {0.3f, 0.5f};
    puff.style.gravity = {0, 0};
    puff.style.scale = {0.25f, 0.45f};
    return puff.node();
  };
  trimmer.DonePartical = DoneEffect(world, "TrimmerDone");
  auto& watch = hairs.Add<CheckMyChildCountActive>();
  // A patient's hairs are curly, wavy or straight, drawn as the scene is built, so that the still
  // picture with the card shows the same hairs.
  const std::array<Picture, 3> looks{Art("hair_curl"), Art("hair_wave"), Art("hair_straight")};
  const Picture hairLook = looks[RandomInt(0, 3)];
  // Clear of the splashes of mud first, so that neither hides the other.
  std::vector<Vec2> clear, near;
  std::vector<float> clearTurns, nearTurns;
  for (std::size_t i = 0; i < kHairSpots.size(); ++i) {
    const bool onMud = std::ranges::any_of(marks, [&](const Mark& mark) {
      return mark.art == Art("mud_splat") && glm::distance(mark.at, kHairSpots[i]) < kClearOfMud;
    });
    (onMud ? near : clear).push_back(kHairSpots[i]);
    (onMud ? nearTurns : clearTurns).push_back(kHairTurns[i]);
  }
  const int clearCount = std::min(kHairs, static_cast<int>(clear.size()));
  std::vector<Spot> hairSpots = Draw(clear, clearCount, clearTurns);
  for (const Spot& spot : Draw(near, kHairs - clearCount, nearTurns)) hairSpots.push_back(spot);
  Scatter(hairs, hairSpots, [&watch, hairLook](Node& parent) -> Node& {
    Node& hair = parent.Sprite("Hair", hairLook).BoxTrigger({30, 60});
    hair.Add<TagAssigner>(Tags::Trimmer);
    hair.Add<AssigneRandomSprite>().sprites = {hairLook};
    watch.CheckList.push_back(Ref(hair));
    return hair;
  });
  for (const Spot& spot : hairSpots) {
    marks.push_back({ToolName::Trimmer, hairLook, spot.at, spot.turn});
  }
  trimmer.TotalObjectCount = kHairs;
  // Each time the trimmer has come or gone, the watch counts the hairs left.
  HolderOf(trimmerNode)
      ->tweenPlayer->eventCallbacks.Add(watch, &CheckMyChildCountActive::CheckMyChilds);

  Node& tips = Region(foot, "NailTips");
  Node& cutterNode = Holder(tools, "NailCutter", RestInTray({0, 100}), Tags::nailCutter);
  cutterNode.CircleTrigger(26);
  Node& jaws = cutterNode.Sprite("Look", Art("cutter_open"));
  KeepInView(cutterNode, jaws);
  auto& cutter = cutterNode.Add<NailCutter>();
  cutter.NailCutter_Open = Art("cutter_open");
  cutter.NailCutter_Close = Art("cutter_closed");
  cutter.objectRender = jaws;
  cutter.AnimationTime = 0.25f;
  cutter.ForceOnX_Min = -90;
  cutter.ForceOnX_Max = 90;
  cutter.ForceOnY_Min = 20;
  cutter.ForceOnY_Max = 60;
  cutter.NailCutSound = Sound(cutterNode, "clip");
  cutter.DonePartical = DoneEffect(world, "CutterDone");
  for (std::size_t i = 0; i < kNails.size(); ++i) {
    const Nail& nail = kNails[i];
    const Vec2 at{nail.at.x, nail.at.y + nail.radius.y - 4};
    const float size = nail.radius.x / 34;
    Node& tip =
        tips.Sprite("Tip", Art("nail_tip")).At(at.x, at.y).Scaled(size).BoxTrigger({92, 50});
    marks.push_back({ToolName::NailCutter, Art("nail_tip"), at, 0, {size, size}});
    tip.Add<TagAssigner>(Tags::nailCutter);
    auto& body = tip.Add<Body>();
    body.kinematic = true;
    // A cut tip hops off the toe into the dish.
    body.gravityScale = 2;
    GoesIntoTheDish(tip);
    auto& gone = tip.Add<DestoryMe>();
    gone.WaitForSeconds = 60;
    gone.SetEnabled(false);
  }
  cutter.TotalCount = static_cast<int>(kNails.size());

  Record(manager, ToolName::Trimmer, trimmerNode, hairs, FootSide::Front, "icon_trimmer");
  Record(manager, ToolName::NailCutter, cutterNode, tips, FootSide::Front, "icon_cutter");
  Treats(manager, ToolName::Trimmer, hairLook);
  Treats(manager, ToolName::NailCutter, Art("nail_tip"));
}

void ScrubberAndTweezer(Node& world, Node& foot, Node& tools, GameManager_Hyper& manager,
                        std::vector<Mark>& marks, const Spot& pimple) {
  Node& dirt = Region(foot, "NailDirt");
  Node& scrubberNode = Holder(tools, "Scrubber", RestInTray({5, 85}), Tags::Scrubber);
  // Its tip for the eye; the rays, not contacts, do its work.
  scrubberNode.CircleTrigger(30);
  Node& look = scrubberNode.Sprite("Look", Art("scrubber_body"));
  KeepInView(scrubberNode, look);
  Node& brush = look.Sprite("Brush", Art("scrubber_brush"));
  auto& machine = scrubberNode.Add<NailScrubbingMachine>();
  machine.brush = brush;
  machine.Sound = Sound(scrubberNode, "scrub");
  machine.DonePartical = DoneEffect(world, "ScrubberDone");
  for (std::size_t i = 0; i < kNails.size(); ++i) {
    const Nail& nail = kNails[i];
    const Vec2 size{nail.radius.x / 38, nail.radius.y / 32};
    Node& patch = dirt.Sprite("Dirt", Art("nail_dirt"))
                      .At(nail.at.x, nail.at.y)
                      .Scaled(size.x, size.y)
                      .BoxTrigger({80, 68})
                      .OnLayer(kErasableLayer);
    marks.push_back({ToolName::Scrubber, Art("nail_dirt"), nail.at, 0, size});
    patch.Add<TagAssigner>(Tags::Scrubber);
    auto& lines = patch.Add<DrawLines>();
    lines.Tool = scrubberNode;
    lines.mytag = static_cast<int>(i);
    // The same reach on the screen for every nail, however small its picture is drawn.
    lines.erSize = static_cast<int>(28 * 38 / nail.radius.x);
    // A nail is clean once all but a few specks are rubbed off, which then go with it: a child
    // should not have to hunt for a streak it can hardly see.
    lines.shareLeft = 0.12f;
    lines.DonePartical = DoneEffect(world, "NailClean");
  }
  machine.TotalCount = static_cast<int>(kNails.size());

  Node& pimples = Region(foot, "Pimples");
  Node& swelling = pimples.Sprite("Swelling", Art("pimple_base")).BoxTrigger({90, 80});
  swelling.Add<TagAssigner>(Tags::Twizer);
  swelling.Sprite("Pimple", Art("pimple"));
  const std::vector<Spot> pimpleSpot{pimple};
  marks.push_back({ToolName::Tweezer, Art("pimple_base"), pimpleSpot[0].at});
  marks.push_back({ToolName::Tweezer, Art("pimple"), pimpleSpot[0].at});
  auto& place = pimples.Add<AssigneMeRandomPostions>();
  place.AvaliablePostions = Spots(pimples, pimpleSpot);
  place.Pref_Object.object = swelling;
  place.AssigneOrIntantiate = AssigneOrInt::AssignePostion;
  place.NumberOfObjectsRequired = 1;
  Node& tweezerNode = Holder(tools, "Tweezer", RestInTray({0, -85}), Tags::Twizer);
  tweezerNode.CircleTrigger(24);
  Node& grip = tweezerNode.Child("Look");
  grip.Add<Image>(Art("tweezer"));
  KeepInView(tweezerNode, grip);
  auto& tweezer = tweezerNode.Add<Twizer>();
  tweezer.TwizerParent = grip;
  tweezer.TwizerImage = grip;
  tweezer.PimpleSound = Sound(tweezerNode, "squeeze");
  tweezer.Particals = Effect(world, "Pop");
  tweezer.DonePartical = DoneEffect(world, "TweezerDone");

  Record(manager, ToolName::Scrubber, scrubberNode, dirt, FootSide::Front, "icon_scrubber");
  Record(manager, ToolName::Tweezer, tweezerNode, pimples, FootSide::Front, "icon_tweezer");
  Treats(manager, ToolName::Scrubber, Art("nail_dirt"));
  Treats(manager, ToolName::Tweezer, Art("pimple"));
}

// A picker for one kind of piece, and the wounds that hold the pieces.
void PickerFor(Node& world, Node& foot, Node& tools, GameManager_Hyper& manager, ToolName kind,
               Tags tags, std::span<const Vec2> spots, int pieces, std::string_view piece,
               CameraShaker& shaker, std::vector<Mark>& marks) {
  const std::string name = kind == ToolName::Glass ? "Glass" : "Pin";
  // The pick point: the wounds, each with its piece, are scattered as its children.
  Node& region = Region(foot, name + "Wounds");
  auto& free = region.Add<AsigneObjetsPostions>();
  const std::vector<Spot> woundSpots = Draw(spots, pieces);
  free.AvaliablePostions = Spots(region, woundSpots);
  for (const Spot& spot : woundSpots) {
    marks.push_back({kind, Art("wound"), spot.at});
    marks.push_back({kind, Art(piece), spot.at});
  }
  auto& point = region.Add<PotionFrom_PickablePoint>();
  point._asigneObjetsPostions = free;
  point.NumberOfObjectsRequired = pieces;
  point.Pref_Objects.build = [name, piece = std::string(piece), tags,
                              &region](Node& parent) -> Node& {
    Node& wound = parent.Sprite("Wound", Art("wound"));
    Node& bit = wound.Sprite(name + "Piece", Art(piece)).BoxTrigger({30, 50}, {0, 20});
    bit.Add<TagAssigner>(tags);
    // Once out, a splinter leaves the tweezers and a pin the magnet, and each flies into the dish.
    bit.Add<Body>();
    // A pin lies down in the dish; a splinter tips on its side.
    GoesIntoTheDish(bit, {.lies = name == "Pin" ? 80.f : 35.f, .keeper = &region});
    return wound;
  };
  Node& holder = Holder(tools, name + "Picker",
                        RestInTray({0, kind == ToolName::Glass ? 125.f : -170.f}), tags);
  holder.CircleTrigger(60);
  const bool glass = kind == ToolName::Glass;
  // The tweezers hang down from their tips, over the finger. The magnet stands above the pin's
  // head, so its grip is at the finger itself: a child who drags it by its picture onto a pin,
  // as the hint hand does, takes hold of the pin.
  if (!glass) HolderOf(holder)->Difference_Value_Y = 0;
  Node& body = holder.Child("Body");
  auto& player = body.Add<shell::TweenPlayer>(
      shell::TweenRecipe{.callType = shell::CallType::WhenEnabled,
                         .tweenType = shell::TweenType::MoveTo,
                         .duration = 0.3f,
                         .easeType = Ease::OutQuad,
                         .callbackTrigger = shell::CallbackTrigger::oncomplete},
      false);
  player.eventCallbacks.Add(player, &Component::SetEnabled, false);
  // Glass is picked with fine blue tweezers, which lean as they take hold; pins with a magnet,
  // whose pull is drawn over the pin's head.
  Node& front = body.Sprite("Front", Art(glass ? "picker_front_blue" : "magnet"));
  KeepInView(holder, body);
  Node& back = body.Sprite("Back", Art(glass ? "picker_back_blue" : "magnet_pull"));
  auto& picker = holder.Add<Picker>();
  if (!glass) picker.Frount_object_Close = picker.Back_object_Close = {};
  picker.TotalObjectCount = pieces;
  picker._pickerParent = holder;
  picker._picker_Object = body;
  picker.Frount = front;
  picker.Back = back;
  picker._litePull = {0, 40, 0};
  // A full pull carries the piece up out of its wound and a little way on, not up to the toes.
  picker._completePull = {0, 120, 0};
  picker.MainCameraTween = shaker;
  picker.Particals = Effect(world, name + "Out");
  picker.DonePartical = DoneEffect(world, name + "Done");
  auto& hint = holder.Add<PullHint>();
  hint.picker = picker;
  hint.arrow = kit::HintArrow(holder, 90).At(-105, 140).Hidden();
  hint.region = foot;
  // A press on the picker's picture pulls, as one on its tip does: the tweezers hang below their
  // tips and the magnet stands above its own.
  auto& pull = holder.Child("Pull").WithHitArea({240, 480}, {0, glass ? -120.f : 120.f}).Pointer();
  pull.onEnter.Add(picker, &Picker::Enter);
  pull.onDown.Add(picker, &Picker::pointer_down, true);
  pull.onUp.Add(picker, &Picker::pointer_down, false);
  Record(manager, kind, holder, region, FootSide::Back,
         kind == ToolName::Glass ? "icon_glass" : "icon_pin");
  Treats(manager, kind, Art(piece));
}

}  // namespace

std::vector<Mark> BuildFoot(Node& world, GameManager_Hyper& manager, CameraShaker& shaker) {
  manager.tools.resize(kToolKinds);
  Node& foot = *manager.footRenderer;
  Node& tools = world.Child("Tools");
  AddTray(world, tools);
  std::vector<Mark> marks;
  // The pimple comes up in one of a few places, drawn as the scene is built, and not where it was
  // the level before.
  static int pimpleBefore = -1;
  int pimpleAt = RandomInt(0, pimpleBefore < 0 ? 3 : 2);
  if (pimpleBefore >= 0 && pimpleAt >= pimpleBefore) ++pimpleAt;
  pimpleBefore = pimpleAt;
  const Spot pimple{kPimpleSpots[pimpleAt]};
  // The hairs grow over the mud, so that they are seen to go; the foam lies over both.
  SoapAndWater(world, foot, tools, manager, marks, pimple.at);
  TrimmerAndCutter(world, foot, tools, manager, marks);
  foot.Descendant("Hairs")->SetSiblingIndex(foot.Descendant("FoamRegion")->SiblingIndex());
  ScrubberAndTweezer(world, foot, tools, manager, marks, pimple);
  PickerFor(world, foot, tools, manager, ToolName::Glass, Tags::Glass, kGlassSpots, kGlass, "glass",
            shaker, marks);
  PickerFor(world, foot, tools, manager, ToolName::Pin, Tags::Pin, kPinSpots, kPins, "pin", shaker,
            marks);
  return marks;
}

}  // namespace hyper
