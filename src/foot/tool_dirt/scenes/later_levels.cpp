#include "foot/shell/hint_controller.h"
#include "foot/tool_dirt/scenes/bone_panel.h"
#include "foot/tool_dirt/scenes/levels.h"
#include "foot/tool_dirt/scenes/patient.h"
#include "foot/tool_dirt/scenes/tool_builders.h"
#include "kit/kit.h"

// Levels 6 to 12.
namespace foot::tool_dirt {
namespace {

// A dirt's trigger is smaller than its picture, so that a tool touches it only with its working
// end on the patch: a rubbing stroke across it stays on it, and a tool that lands on it lands near
// its middle.
DirtLook Dirt(std::string name, std::string tag, std::string_view art, Vec2 place,
              Vec2 trigger = {40, 40}) {
  return {.name = std::move(name),
          .tag = std::move(tag),
          .picture = Art(art),
          .place = place,
          .trigger = trigger};
}

// Where the ice bag's picture stands from a bruise's middle: its bag, below the cap, on the sore.
const Vec2 kIceOnBruise{2, -6};

// An ice bag lies over the middle of each bruise, leaning a little, its bag covering the sore
// and the pale halo round it seen fading at its edges.
IceBagToolScript& AddIcing(const LegRoom& room, const Use& use, std::vector<Vec2> places) {
  for (const Vec2 place : places)
    AddStayingDirt(room, use.side, Dirt("Bruise", use.tag, "bruise", place), kIceOnBruise, -8);
  return AddIceBag(room, use);
}

// Draws every dirt of that name on the leg over the others.
void BringToFrontAll(Node& leg, std::string_view name) {
  std::vector<Ref<Node>> found;
  for (int i = 0; i < leg.ChildCount(); ++i) {
    if (leg.ChildAt(i).name == name) found.emplace_back(leg.ChildAt(i));
  }
  for (const Ref<Node>& each : found) each->BringToFront();
}

CottonToolScript& AddWiping(const LegRoom& room, const Use& use, std::vector<Vec2> places,
                            std::string_view art = "sore") {
  for (const Vec2 place : places) {
    AddDirt(room, use.side, Dirt("Sore", use.tag, art, place, kSoreTrigger));
  }
  return AddCotton(room, use);
}

BandageToolScript& AddBandaging(const LegRoom& room, const Use& use, std::vector<Vec2> places) {
  for (const Vec2 place : places) AddBandagedWound(room, use.side, use.tag, place, Art("wound"));
  return AddBandage(room, use);
}

GelToolScript& AddGelling(const LegRoom& room, const Use& use, std::vector<Vec2> places) {
  for (const Vec2 place : places) AddGelCut(room, use.side, use.tag, place);
  return AddGel(room, use);
}

TweezerToolScript& AddPlucking(const LegRoom& room, const Use& use, std::vector<Vec2> places,
                               std::string_view art, bool bleeds) {
  for (const Vec2 place : places) AddPlucked(room, use.side, use.tag, place, Art(art), bleeds);
  // In the tweezers, the piece is drawn without the sore it leaves behind.
  return AddTweezer(room, use, Art(fmt::format("{}_plucked", art)));
}

// The boils: each has a sore beneath it, which is wiped once the boil is drawn out.
void BoilsFirstLeg(const LegRoom& room) {
  // The upper boil low enough that the syringe standing in it, its plunger drawn up to the full,
  // and the swab wiping its sore, stay below the shorts; the other on the foot.
  const std::vector<Vec2> places{{-20, -60}, {20, -210}};
  for (const Vec2 place : places) {
    AddDirt(room, kLeft, Dirt("Sore", "CottonDirt", "sore", place, kSoreTrigger));
  }
  for (const Vec2 place : places) {
    AddStayingDirt(room, kLeft, Dirt("Boil", "Boil", "boil", place), {0, 0});
  }
  auto& syringe = AddInjection(room, {kLeft, "Boil", 2, true});
  auto& cotton = AddCotton(room, {kLeft, "CottonDirt", 2});
  ChainLeg(room, kLeft, Nodes(syringe, cotton));
}

void BoilsSecondLeg(const LegRoom& room) {
  // Clear of the shorts' hem, so that the pump's bulb stays on the skin; the lower first, so that
  // the pump on its way up to the other passes none.
  for (const Vec2 place : {Vec2{16, -10}, Vec2{-20, 104}}) {
    AddStayingDirt(room, kRight, Dirt("Pus", "Pus", "boil", place), {0, 0});
  }
  // The laser's ray touches a lump only near its middle, and settles on the middle.
  for (const Vec2 place : {Vec2{20, -140}, Vec2{-30, -260}}) {
    AddStayingDirt(room, kRight, Dirt("Lump", "Lump", "lump", place, {36, 36}), {0, 0});
  }
  auto& suction = AddSuction(room, {kRight, "Pus", 2, true});
  auto& laser = AddLaser(room, {kRight, "Lump", 2}, false);
  // The lower plaster well inside the leg's outline, where the shin narrows.
  auto& bandage = AddBandaging(room, {kRight, "Wound", 2}, {{16, -10}, {-20, 104}});
  // The pus is drawn over the grazes it leaves, so that it shows from the start.
  BringToFrontAll(room.Leg(kRight), "Pus");
  ChainLeg(room, kRight, Nodes(suction, laser, bandage));
}

// Each shard of glass leaves a drop of blood, which the cotton wipes.
void GlassFirstLeg(const LegRoom& room) {
  // The top shard low enough that the swab wiping its drop stays on the skin, below the shorts.
  const std::vector<Vec2> places{{-30, 110}, {30, -20}, {-10, -200}};
  std::vector<Ref<Node>> drops;
  for (const Vec2 place : places) {
    drops.emplace_back(
        AddDirt(room, kLeft, Dirt("Blood", "CottonDirt", "blood", place, {40, 16})).Hidden());
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    Node& shard = AddPlucked(room, kLeft, "Glass", places[i], Art("glass"), false);
    shard.Require<TweezerToolSupportScript>().blood = drops[i];
  }
  auto& tweezer = AddTweezer(room, {kLeft, "Glass", 3, true}, Art("glass_plucked"));
  tweezer.dirtHasBloodToEnable = true;
  auto& cotton = AddCotton(room, {kLeft, "CottonDirt", 3});
  ChainLeg(room, kLeft, Nodes(tweezer, cotton));
}

void GlassSecondLeg(const LegRoom& room) {
  // Low enough that the gel tube held on the upper cut stays below the shorts' hem; the lower
  // first, so that a tool on its way up to the other passes none.
  const std::vector<Vec2> places{{20, -70}, {-20, 150}};
  auto& gel = AddGelling(room, {kRight, "Cut", 2}, places);
  auto& tweezer = AddPlucking(room, {kRight, "Glass", 2, true}, places, "glass", false);
  // The grazes lie between and below the shards, clear of them and of the shorts' hem.
  auto& bandage = AddBandaging(room, {kRight, "Wound", 2}, {{30, 40}, {-20, -210}});
  ChainLeg(room, kRight, Nodes(tweezer, gel, bandage));
}

// Where the leg is tired and sore: aches down the massager's way along the calf, shown from the
// start, a throbbing one at its top, just below the shorts, where the way begins and ends, a
// smaller one lower on the calf and one on the ball of the foot, where the way turns, clear of the
// mud and the hard skin, so that nothing a tool clears leaves a sore. Each eases as the roller
// rolls over it, most of the way at its first pass and the rest at its second, the lowest at once;
// an ache that goes leaves a puff of little hearts. The last goes just as the massage ends, with
// the roller on it, and the bar on the floor fills a share at each pass over an ache.
class AchesEaseUnderTheHead final : public Component {
 public:
  struct Ache {
    Ref<Image> picture;
    Ref<Particles> soothed;
    int passes = 2;
    bool under = false;
    int done = 0;
  };
  Ref<Node> head;
  Ref<ProgressBar> bar;
  std::vector<Ache> aches;

 private:
  void OnUpdate() override {
    if (!head || node().Require<Collider>().IsEnabled()) return;
    since_ += DeltaTime();
    ShowProgress();
    const Vec3 at = head->Position();
    for (Ache& ache : aches) {
      const Vec3 local = ache.picture->node().Parent()->WorldToLocal(at);
      const bool under =
          glm::distance(local.xy(), ache.picture->node().LocalPosition().xy()) < kReach;
      if (under && !ache.under && ache.done < ache.passes) {
        ++ache.done;
        const bool gone = ache.done == ache.passes;
        ache.picture->CrossFadeAlpha(gone ? 0.f : kEasedOnce, kEase);
        if (gone && ache.soothed) ache.soothed->Play();
      }
      ache.under = under;
    }
  }
  // The bar fills only as the roller works on an ache, a share at each pass over one.
  void ShowProgress() {
    if (!bar) return;
    int passes = 0, done = 0;
    for (const Ache& ache : aches) {
      passes += ache.passes;
      done += ache.done;
    }
    const bool shown = since_ < kMassage + DirtTool::kBarStaysFull;
    if (bar->node().IsActive() != shown) bar->node().SetActive(shown);
    bar->fillValue = static_cast<float>(done) / static_cast<float>(std::max(1, passes));
  }

  static constexpr float kReach = 48;
  static constexpr float kEase = 0.35f;
  // What is left of an ache after the head's first pass over it.
  static constexpr float kEasedOnce = 0.3f;
  // The massager's way up, down and up the shin again, after which the bar goes.
  static constexpr float kMassage = 4.5f;
  float since_ = 0;
};

// The massager's way in the leg's frame, for the right leg, from its top (0) to its far end (1).
Vec2 AlongTheWay(float share) { return {25 - 50 * share, 176 - 480 * share}; }

void AddAches(const LegRoom& room, Side side, Node& massager) {
  const float mirror = side == kRight ? 1.f : -1.f;
  const Vec2 top = AlongTheWay(0);
  // Dirts are placed for the left leg and mirrored on the right.
  Node& tired =
      AddDirt(room, side, Dirt("Tired", "MassageDirt", "tired", {-top.x, top.y}, {60, 60}));
  auto& ease = tired.Add<AchesEaseUnderTheHead>();
  ease.head = massager;
  ease.aches.push_back({.picture = tired.ChildAt(0).image()});
  // Lower on the calf, above the mud, and at the way's far end on the ball of the foot, where the
  // roller turns, so that it is on an ache wherever it stops.
  for (const float share : {0.2f, 1.f}) {
    const Vec2 next = AlongTheWay(share) - top;
    Node& lower = tired.Sprite("Ache", Art("ache")).At(mirror * next.x, next.y).Scaled(0.85f);
    ease.aches.push_back({.picture = lower.image()});
  }
  ease.aches.back().passes = 1;
  for (auto& ache : ease.aches) {
    Node& sore = ache.picture->node();
    kit::Pulse(sore, 1.08f, 0.6f);
    // Over the ache, rising from it, a few small hearts.
    Particles& hearts = kit::HeartBurst(*sore.Parent(), "Soothed");
    hearts.node().At(sore.LocalPosition());
    hearts.style.burst = 5;
    hearts.style.speed = {90, 180};
    hearts.style.direction = {50, 130};
    hearts.style.scale = {0.25f, 0.45f};
    ache.soothed = hearts;
  }
  ease.bar = AddProgressBar(room, {side, "MassageDirt"}, "MassageBar");
  // The ring shows once the massager has come.
  Node& ring = tired.Sprite("Hint", Art("hint_ring"));
  OneRingAtATime::Mark(ring);
  auto& support = tired.Require<ToolDirtSupportScript>();
  support.thisHint = ring;
  support.hasHint = true;
  ShowOnTurnOf(ring, massager);
}

const Vec2 kMudAt{0, -30};

void PedicureLeg(const LegRoom& room, Side side, bool tissue) {
  // The leg lies face down in the spa: mud splashed on the back of the calf above the ankle, and
  // the hard skin on the heel, where it rubs.
  Node& mud = AddDirt(room, side, Dirt("Mud", "SoapDirt", "mud", kMudAt, {80, 64}));
  // A puff of bubbles where the soap has washed the mud off.
  Particles& puff = kit::Bubbles(mud);
  puff.style.playOnEnable = false;
  puff.style.rate = 0;
  puff.style.burst = 16;
  mud.Add<SoapToolSupportScript>().soapParticles = puff;
  Node& foam = AddDirt(room, side, Dirt("Foam", "ShowerDirt", "foam", kMudAt, {90, 70}));
  Image& bubbles = foam.ChildAt(0).image();
  bubbles.color.a = 0;
  auto& soap = AddSoap(room, {side, "SoapDirt", 1, true}, bubbles);
  auto& shower = AddShower(room, {side, "ShowerDirt", 1});
  std::vector<Ref<Node>> chain = Nodes(soap, shower);
  if (tissue) {
    // On the pads of the big toe, the middle toe and the fourth.
    for (const Vec2 place : {Vec2{-52, -344}, Vec2{0, -362}, Vec2{46, -350}}) {
      AddDirt(room, side, Dirt("Smudge", "TissueDirt", "smudge", place, {44, 44}));
    }
    chain.emplace_back(AddTissue(room, {side, "TissueDirt", 3}).node());
  }
  // As wide as the heel, no wider.
  AddDirt(room, side, Dirt("HardSkin", "CrackerDirt", "hard_skin", {0, -164}, {80, 26}))
      .ChildAt(0)
      .Scaled(0.8f);
  chain.emplace_back(AddCracker(room, {side, "CrackerDirt", 1}).node());
  if (!tissue) {
    Node& massager = AddMassager(room, {side, "MassageDirt", 1}).node();
    AddAches(room, side, massager);
    chain.emplace_back(massager);
  }
  ChainLeg(room, side, chain);
}

// Where a splinter stands from the middle of its sore, its point in the sore's middle.
const Vec2 kInSore{-8, 30};

void PinFirstLeg(const LegRoom& room) {
  // The pus low enough that the pump's bulb on it stays below the shorts' hem. Each splinter stands
  // in clear skin of its own, well away from the boils and the cuts: one beside each boil, the
  // lowest on the foot, right of the lower cut, off the tweezers' way from the tray to the others.
  const std::array<Vec2, 2> boils{{{-30, 110}, {30, 0}}};
  auto& tweezer =
      AddPlucking(room, {kLeft, "Pin", 3, true}, {{37, 136}, {-63, 6}, {54, -234}}, "pin", false);
  for (const Vec2 place : boils) {
    // Pus wears a yellow head, unlike the sores that the swab wipes.
    AddStayingDirt(room, kLeft, Dirt("Pus", "Pus", "boil", place), {0, 0});
  }
  auto& suction = AddSuction(room, {kLeft, "Pus", 2});
  auto& gel = AddGelling(room, {kLeft, "Cut", 2}, {{-40, -250}, {20, -120}});
  ChainLeg(room, kLeft, Nodes(tweezer, suction, gel));
}

void PinSecondLeg(const LegRoom& room) {
  // The lower pin first, so that the tweezers on their way up to the other brush past none; each
  // stuck in the middle of its sore, its stick standing up out of it. Low enough that the swab
  // wiping the upper sore stays on the skin, below the shorts.
  const std::array<Vec2, 2> sores{{{30, -90}, {-20, 100}}};
  auto& tweezer = AddPlucking(room, {kRight, "Pin", 2, true},
                              {sores[0] + kInSore, sores[1] + kInSore}, "pin", false);
  auto& cotton = AddWiping(room, {kRight, "CottonDirt", 2}, {sores.begin(), sores.end()});
  // The splinters are drawn whole over the sore spots round them.
  BringToFrontAll(room.Leg(kRight), "Splinter");
  auto& ice = AddIcing(room, {kRight, "Bruise", 1}, {{0, -230}});
  // The ice bag ends the level; it hands over to nothing.
  ice.hasToSetLevelPref = true;
  ChainLeg(room, kRight, Nodes(tweezer, cotton, ice));
}

// The hoop sweeps up from where it is laid to the break, where the sore glow shows, and on up the
// shin, its screen just clear of the shorts' hem, so that it has shown all of the leg that the
// board will.
const std::vector<Vec3> kToTheBreak{{0, 40, 0}, {0, 110, 0}};

}  // namespace

void BuildFingerBreakLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 6, PatientOfLevel(6));
  auto& ice = AddIcing(room, {kLeft, "Bruise", 1, true}, {{0, -40}});
  ChainLeg(room, kLeft, Nodes(ice));
  AddBoneSurgery(room, {.sweep = kToTheBreak, .setsBone = true, .screws = 2});
}

void BuildBoilsLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 7, PatientOfLevel(7));
  BoilsFirstLeg(room);
  BoilsSecondLeg(room);
}

void BuildGlassLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 8, PatientOfLevel(8));
  GlassFirstLeg(room);
  GlassSecondLeg(room);
}

void BuildThumbBreakLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 9, PatientOfLevel(9));
  auto& cotton = AddWiping(room, {kLeft, "CottonDirt", 1, true}, {{0, 110}}, "mud");
  auto& ice = AddIcing(room, {kLeft, "Bruise", 1}, {{10, -200}});
  ChainLeg(room, kLeft, Nodes(cotton, ice));
  AddBoneSurgery(room, {.sweep = kToTheBreak, .chips = 2, .screws = 2});
}

void BuildPedicureLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 10, PatientOfLevel(10));
  PedicureLeg(room, kLeft, true);
  PedicureLeg(room, kRight, false);
}

void BuildPinLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 11, PatientOfLevel(11));
  PinFirstLeg(room);
  PinSecondLeg(room);
}

void BuildBoneBreakLevel(Scene& scene) {
  const LegRoom room = BuildLegRoom(scene, 12, PatientOfLevel(12));
  // Low enough that the syringe standing in it, its plunger drawn up to the full, stays below the
  // shorts; the bruise below it, on the foot.
  const std::vector<Vec2> boils{{0, -90}};
  for (const Vec2 place : boils)
    AddStayingDirt(room, kLeft, Dirt("Boil", "Boil", "boil", place), {0, 0});
  auto& syringe = AddInjection(room, {kLeft, "Boil", 1, true});
  auto& ice = AddIcing(room, {kLeft, "Bruise", 1}, {{0, -215}});
  ChainLeg(room, kLeft, Nodes(syringe, ice));
  AddBoneSurgery(room, {.sweep = kToTheBreak, .chips = 3, .setsBone = true, .screws = 3});
}

}  // namespace foot::tool_dirt
