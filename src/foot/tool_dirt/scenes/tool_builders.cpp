#include "foot/tool_dirt/scenes/tool_builders.h"

#include "kit/kit.h"

namespace foot::tool_dirt {
namespace {

// A part drawn on a tool shows only while the tool's own picture does.
class ShownWithParent final : public Component {
 private:
  void OnLateUpdate() override { node().image().SetEnabled(node().Parent()->image().IsEnabled()); }
};

// The swab's bud takes up what it wipes: its soil shows once the first stroke lands and darkens as
// the bar fills, never lightening, so that the swab goes home dirty. It shows only while the swab's
// own picture does.
class SoilsAsItWipes final : public Component {
 public:
  Ref<ProgressBar> bar;

 private:
  void OnLateUpdate() override {
    if (bar) done_ = std::max(done_, bar->fillValue);
    Image& soil = node().image();
    soil.SetEnabled(node().Parent()->image().IsEnabled() && done_ > 0);
    soil.color.a = kFirst + (1 - kFirst) * done_;
  }
  static constexpr float kFirst = 0.45f;
  float done_ = 0;
};

// What a swab wiping the dirts of `tag` on that leg takes up: mud, or a sore's pink.
std::string_view SoilOf(Node& leg, std::string_view tag) {
  for (int i = 0; i < leg.ChildCount(); ++i) {
    Node& dirt = leg.ChildAt(i);
    if (dirt.tag != tag || dirt.ChildCount() == 0) continue;
    return dirt.ChildAt(0).image().picture.Name().ends_with("/mud") ? "mud" : "sore";
  }
  return "sore";
}

// On the floor at the foot of the bed, on the other side from the tray.
const Vec2 kPluckDish{190, -572};

// From where a plucked piece stands in the skin to its middle.
const Vec2 kRoundThePiece{8, 8};

// A tool drawn round its middle, not from its tip, rests up in the middle of the tray.
const Vec2 kMiddleOfTray{22, 130};

ToolLook Look(std::string name, Vec2 tip, Vec2 grabOffset, Vec2 grabSize,
              std::string_view art = {}) {
  ToolLook look{.name = name, .picture = Art(art.empty() ? name : art)};
  look.tipSize = tip;
  look.grabOffset = grabOffset;
  look.grabSize = grabSize;
  return look;
}

template <class Script>
Script& Add(const LegRoom& room, const Use& use, ToolLook look) {
  look.target = use.tag;
  auto& script = AddToolWith<Script>(room, use.side, look, use.first);
  script.tagtoCheck = use.tag;
  script.numberOfDirtsToRemove = use.count;
  return script;
}

std::string Snake(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Water runs from the shower only while it is in the hand over what it washes, not as it rests in
// the tray or is carried over bare skin and the bed.
class RunsWhileHeld final : public Component {
 public:
  Ref<Particles> water;
  Ref<MoveTool_Controller> controller;
  std::string tag;

 private:
  void OnUpdate() override {
    const bool held = controller && controller->IsWorking() && OverDirt();
    if (held == running_) return;
    running_ = held;
    held ? water->Play() : water->Stop();
  }

  bool OverDirt() const {
    const Vec3 rose = node().Position();
    return FindNodeWhere([&](Node& dirt) {
             const Collider* trigger = dirt.tag == tag ? dirt.Get<Collider>() : nullptr;
             if (!trigger || !trigger->IsEnabled() || !dirt.IsActive() || !dirt.Parent()) {
               return false;
             }
             const Vec3 at = dirt.Parent()->WorldToLocal(rose);
             return glm::distance(at.xy(), dirt.LocalPosition().xy()) < kReach;
           }) != nullptr;
  }

  // From the rose to a patch's middle.
  static constexpr float kReach = 90;
  bool running_ = true;
};

// The squeeze bulb's nozzle fills with the pus it draws up, from the tip, while it sucks: full
// once it has drawn every boil it is for.
class GooRises final : public Component {
 public:
  Ref<SucktionToolScript> suction;
  Ref<Node> drawing;  // the drops that rise into the nozzle, on while it sucks

 private:
  void OnUpdate() override {
    if (!suction || !drawing || !drawing->IsActive()) return;
    Image& goo = node().image();
    const float each = 1.f / static_cast<float>(std::max(1, suction->numberOfDirtsToRemove));
    const float upTo = each * static_cast<float>(suction->dirtCount + 1);
    goo.SetFillAmount(std::min(upTo, goo.FillAmount() + each * DeltaTime() / kDraw));
  }
  // The time the boil takes to go.
  static constexpr float kDraw = 1.3f;
};

// The syringe keeps what it has drawn, as the squeeze bulb does: these pictures of the barrel's pus
// and of the plunger, over the syringe's own, which are not drawn and empty for each new boil,
// fill a share of the barrel and draw the plunger up a share at each boil, never going back, so
// that it comes home and is put away holding all it took.
class KeepsWhatItDrew final : public Component {
 public:
  Ref<InjectionToolScript> syringe;
  Ref<Image> medicine, shownMedicine;
  Ref<Node> shownPlunger;
  Vec3 plungerDown{}, plungerUp{};

 private:
  void OnLateUpdate() override {
    const float each = 1.f / static_cast<float>(std::max(1, syringe->numberOfDirtsToRemove));
    const float drawn = medicine->FillAmount();
    if (drawn >= 0.999f && !full_) {
      full_ = true;
      banked_ += each;
    }
    // Emptied out of sight for the next boil.
    if (drawn < 0.5f) full_ = false;
    const float holds = std::min(1.f, full_ ? banked_ : banked_ + drawn * each);
    shown_ = std::max(shown_, holds);
    shownMedicine->SetFillAmount(shown_);
    shownPlunger->SetLocalPosition(plungerDown + (plungerUp - plungerDown) * shown_);
  }
  float banked_ = 0, shown_ = 0;
  bool full_ = false;
};

}  // namespace

Picture Art(std::string_view name) { return fmt::format("foot/tool_dirt/{}", Snake(name)); }

ProgressBar& AddProgressBar(const LegRoom& room, const Use& use, std::string name) {
  const kit::BarParts parts =
      kit::Bar(*room.tools[use.side], std::move(name), kit::Hue::Green, 200);
  // On the floor at the foot of the bed, on the screen rather than on the patient.
  parts.root.At(118, -556).Hidden();
  // From what is rubbed away, at the bar's start, to the sparkle of a clean leg at its end, so that
  // the bar says how much of it is gone.
  Node& leg = room.Leg(use.side);
  for (int i = 0; i < leg.ChildCount(); ++i) {
    Node& dirt = leg.ChildAt(i);
    if (dirt.tag != use.tag || dirt.ChildCount() == 0) continue;
    Node& badge = parts.root.Sprite("DirtBadge", Art("bar_badge")).At(-136, 0);
    badge.Sprite("Dirt", dirt.ChildAt(0).image().picture).Scaled(0.36f);
    break;
  }
  parts.root.Sprite("Badge", Art("clean_badge")).At(136, 0);
  auto& bar = parts.root.Add<ProgressBar>();
  bar.progressBarFill = parts.fill;
  bar.useScale = false;
  return bar;
}

ShowerToolScript& AddShower(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Shower", {60, 40}, {60, 84}, {190, 200});
  look.restShift = {-22, 92};  // the head and its handle in the middle of the tray
  auto& shower = Add<ShowerToolScript>(room, use, look);
  Particles& water = kit::Drops(shower.node());
  water.node().At(0, -10);
  // The rose sprinkles down onto what it washes, not out to the sides.
  water.style.direction = {235, 305};
  water.style.speed = {40, 140};
  // The drops land on the patch under the rose and soak in there.
  water.style.life = {0.18f, 0.3f};
  water.style.endScale = 0.5f;
  auto& runs = water.node().Add<RunsWhileHeld>();
  runs.water = water;
  runs.tag = use.tag;
  runs.controller = shower.node().Require<MoveTool_Controller>();
  shower.bar = AddProgressBar(room, use, "ShowerBar");
  return shower;
}

LaserToolScript& AddLaser(const LegRoom& room, const Use& use, bool germs) {
  // On the right leg the pen leans left, away from the patient's portrait.
  const bool right = use.side == kRight;
  ToolLook look =
      Look("Laser", {24, 24}, {right ? -60.f : 60.f, 110}, {150, 220}, right ? "laser_left" : "");
  // Its pen clear of the tray's rims.
  look.restShift = right ? Vec2{70, 28} : Vec2{-42, 20};
  auto& laser = Add<LaserToolScript>(room, use, look);
  laser.isRemovingGerms = germs;
  // From the lens down to the spot at the tip, whichever way the pen leans.
  laser.GO_laserBeam =
      laser.node().Sprite("Beam", Art("laser_beam")).Scaled(right ? -1.f : 1.f, 1).Hidden();
  return laser;
}

CottonToolScript& AddCotton(const LegRoom& room, const Use& use) {
  // On the right leg the swab leans left, away from the patient's face.
  const bool right = use.side == kRight;
  ToolLook look =
      Look("Cotton", {24, 12}, {right ? -34.f : 34.f, 58}, {150, 190}, right ? "cotton_left" : "");
  // Up off the tray's bottom rim, and clear of its right one.
  look.restShift = right ? Vec2{35, 92} : Vec2{-6, 70};
  auto& cotton = Add<CottonToolScript>(room, use, look);
  cotton.bar = AddProgressBar(room, use, "CottonBar");
  Node& soil =
      cotton.node()
          .Sprite("Soil", Art(fmt::format("cotton_soil_{}", SoilOf(room.Leg(use.side), use.tag))))
          .Scaled(right ? -1.f : 1.f, 1);
  soil.image().SetEnabled(false);
  soil.Add<SoilsAsItWipes>().bar = cotton.bar;
  return cotton;
}

SprayToolScript& AddSpray(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Spray", {60, 60}, {70, 100}, {160, 220});
  // The bottle stands in the middle of the tray, clear of its right rim.
  look.restShift = {-50, 30};
  auto& spray = Add<SprayToolScript>(room, use, look);
  spray.node().Sprite("Cap", Art("spray_cap")).At(75, 205).Add<ShownWithParent>();
  // The bottle in the hand, whose cap the finger presses as it sprays: it is what glides home once
  // the spraying is done, and the bottle lies back in the tray.
  auto& controller = spray.node().Require<MoveTool_Controller>();
  Node& held = spray.node().Sprite("InHand", Art("spray")).Hidden();
  Node& cap = held.Sprite("Cap", Art("spray_cap")).At(75, 205);
  controller.hasMoveAbleSprite = true;
  controller.GO_movingSpriteObject = held;
  spray.sprayBottleCapTween = cap.Add<PositionTweener>(
      Vec3{75, 205, 0}, Vec3{75, 193, 0},
      TweenerOptions{.time = 0.15f, .loop = Loop::PingPong, .enabled = false});
  spray.sprayParticles = kit::Spray(spray.node(), 185);
  spray.sprayParticles->node().At(20, 180);
  ParticleStyle& mist = spray.sprayParticles->style;
  mist.playOnEnable = false;
  // Each press is a thick puff of mist, not a flow that would go on once the bottle has gone. It
  // goes out of the nozzle in a narrow cone onto the rash in front of it and settles there, each
  // droplet drawn once at its own size, none carried past the leg's edge.
  mist.duration = 0.5f;
  mist.burst = 18;
  mist.rate = 90;
  mist.direction = {170, 230};
  mist.speed = {240, 460};
  mist.drag = 3;
  mist.life = {0.35f, 0.55f};
  // Outlined droplets of mist, as the game draws water.
  mist.pictures = {Art("mist_drop")};
  mist.colors = {Color{}};
  mist.scale = {0.5f, 0.8f};
  mist.endScale = 1;
  return spray;
}

IceBagToolScript& AddIceBag(const LegRoom& room, const Use& use) {
  ToolLook look = Look("IceBag", {44, 44}, {0, 30}, {180, 190});
  look.restShift = kMiddleOfTray;
  auto& ice = Add<IceBagToolScript>(room, use, look);
  ice.iceParticles = kit::Twinkles(ice.node(), {150, 90});
  return ice;
}

SucktionToolScript& AddSuction(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Suction", {44, 44}, {40, 90}, {160, 230});
  look.restShift = {14, 48};  // its cup clear of the tray's bottom rim
  auto& suction = Add<SucktionToolScript>(room, use, look);
  // Drawn where the nozzle's glass is, so that what it draws up fills it.
  Node& goo = suction.node().Sprite("Goo", Art("suction_goo"));
  goo.image().fill = Fill::FromBottom;
  goo.image().SetFillAmount(0);
  // Drops of pus rise from the boil into the nozzle's tip while it sucks.
  Particles& pull = kit::Bubbles(suction.node(), "PusDrops");
  ParticleStyle& drops = pull.style;
  drops.pictures = {Art("pus_drop")};
  drops.rate = 22;
  drops.life = {0.3f, 0.45f};
  drops.area = {26, 8};
  drops.direction = {84, 96};
  drops.speed = {150, 200};
  drops.gravity = {0, 0};
  drops.scale = {0.6f, 0.9f};
  drops.endScale = 0.5f;
  drops.followsNode = true;
  pull.node().At(0, -6);
  suction.SuckingParticals = pull.node();
  pull.node().SetActive(false);
  auto& rises = goo.Add<GooRises>();
  rises.suction = suction;
  rises.drawing = pull.node();
  return suction;
}

GelToolScript& AddGel(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Gel", {40, 40}, {0, 96}, {130, 200}, "gel_tube");
  look.restShift = {0, 18};  // its nozzle inside the tray's frame
  return Add<GelToolScript>(room, use, look);
}

TweezerToolScript& AddTweezer(const LegRoom& room, const Use& use, const Picture& held) {
  ToolLook look = Look("Tweezer", {40, 40}, {55, 90}, {150, 210});
  // A little upright, their tips and arms clear of the tray's rims.
  look.handAngle = 10;
  look.restShift = {-28, 46};
  // The place they leave for with what they plucked is the dish on the floor beside the bed, where
  // they drop it before they come back to their tray.
  Node& dish = room.tools[use.side]->Sprite("PluckDish", Art("pluck_dish")).At(kPluckDish);
  look.slotOffset = kHomeOffset + (kPluckDish + Vec2{0, 12}) - (kSlotPlace + look.restShift);
  auto& tweezer = Add<TweezerToolScript>(room, use, look);
  tweezer.dish = dish;
  // What they plucked is drawn over their tips, so that it shows whole between them.
  Node& holding = tweezer.node().Child("Holding").Hidden();
  holding.Sprite("Tips", Art("tweezer"));
  holding.Sprite("Dirt", held).Scaled(0.8f);
  tweezer.GO_spriteWithDirt = holding;
  return tweezer;
}

InjectionToolScript& AddInjection(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Syringe", {30, 40}, {0, 150}, {120, 280});
  // Its needle inside the tray's frame, and its plunger, drawn up to the full, below the top rim.
  look.restShift = {0, 6};
  auto& syringe = Add<InjectionToolScript>(room, use, look);
  // Drawn where the barrel is, so that what it draws up fills the barrel.
  Node& medicine = syringe.node().Sprite("Medicine", Art("syringe_medicine"));
  medicine.image().fill = Fill::FromBottom;
  medicine.image().SetFillAmount(0);
  syringe.GO_medicine = medicine;
  Node& plunger = syringe.node().Sprite("Plunger", Art("syringe_plunger")).At(0, 222);
  syringe.GO_InjectionStick = plunger;
  syringe.injectionStickTweenPosition = {0, 276, 0};
  Node& shownMedicine = syringe.node().Sprite("ShownMedicine", Art("syringe_medicine"));
  shownMedicine.image().fill = Fill::FromBottom;
  shownMedicine.image().SetFillAmount(0);
  Node& shownPlunger = syringe.node().Sprite("ShownPlunger", Art("syringe_plunger")).At(0, 222);
  medicine.image().SetEnabled(false);
  plunger.image().SetEnabled(false);
  auto& keeps = syringe.node().Add<KeepsWhatItDrew>();
  keeps.syringe = syringe;
  keeps.medicine = medicine.image();
  keeps.shownMedicine = shownMedicine.image();
  keeps.shownPlunger = shownPlunger;
  keeps.plungerDown = plunger.LocalPosition();
  keeps.plungerUp = syringe.injectionStickTweenPosition;
  syringe.node().Pointer().onDown.Add(syringe, &InjectionToolScript::StartSucking);
  return syringe;
}

BandageToolScript& AddBandage(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Bandage", {50, 40}, {40, 70}, {170, 190}, "bandage_roll");
  look.restShift = {-24, 100};  // the roll and its tail in the middle of the tray
  auto& bandage = Add<BandageToolScript>(room, use, look);
  bandage.GO_bandageSprite = bandage.node().Sprite("Strip", Art("bandage")).Scaled(0.5f);
  return bandage;
}

TissueToolScript& AddTissue(const LegRoom& room, const Use& use) {
  ToolLook look = Look("Tissue", {40, 40}, {0, 10}, {170, 170});
  look.restShift = {14, 100};  // inside the tray's rims
  auto& tissue = Add<TissueToolScript>(room, use, look);
  tissue.bar = AddProgressBar(room, use, "TissueBar");
  return tissue;
}

CrackerToolScript& AddCracker(const LegRoom& room, const Use& use) {
  // Its rough head is big: the small tip in its middle keeps the whole head on the hard skin as
  // it rubs across.
  ToolLook look = Look("Cracker", {50, 24}, {30, 40}, {180, 180});
  look.restShift = {-10, 80};  // its rough head and its handle inside the tray's frame
  auto& cracker = Add<CrackerToolScript>(room, use, look);
  cracker.bar = AddProgressBar(room, use, "CrackerBar");
  // Each stroke files off a puff of dry flakes, which fall away from the rasp's face.
  Particles& dust = kit::Spray(cracker.node(), 270, "Dust");
  ParticleStyle& flakes = dust.style;
  flakes.colors = {Color::Hex(0xf6dfbf), Color::Hex(0xe0b98a), Color::Hex(0xc99a66)};
  flakes.playOnEnable = false;
  flakes.burst = 12;
  flakes.rate = 0;
  flakes.life = {0.35f, 0.6f};
  flakes.direction = {0, 360};
  flakes.speed = {50, 140};
  flakes.drag = 1.5f;
  flakes.gravity = {0, -260};
  flakes.scale = {0.2f, 0.34f};
  flakes.endScale = 1.3f;
  cracker.dust = dust;
  return cracker;
}

SoapToolScript& AddSoap(const LegRoom& room, const Use& use, Image& foam) {
  ToolLook look = Look("Soap", {60, 40}, {0, 0}, {150, 120});
  // In the middle of the tray, clear of both rims.
  look.restShift = {kTrayPlace.x - kSlotPlace.x, kMiddleOfTray.y};
  auto& soap = Add<SoapToolScript>(room, use, look);
  soap.GO_jhag = foam;
  soap.bar = AddProgressBar(room, use, "SoapBar");
  return soap;
}

MassagerToolScript& AddMassager(const LegRoom& room, const Use& use) {
  // Its way over the foot is fixed in its slot's frame, so the slot sits where the way suits.
  // Its way runs up and down the middle of the shin, below the patient's frame, over the tired
  // shin that the leg shows on its turn.
  // The small tip in the middle of its head lands it close to the ache's middle.
  ToolLook look = Look("Massager", {40, 36}, {-24, 12}, {190, 150});
  // In the middle of the tray; the slot stays where the way runs down the shin.
  look.restShift = {28, 134};
  look.slotOffset = Vec2{-63, 85} - look.restShift;
  return Add<MassagerToolScript>(room, use, look);
}

Node& AddGelCut(const LegRoom& room, Side side, std::string tag, Vec2 place) {
  Node& cut = AddDirt(
      room, side,
      {.name = "Cut", .tag = tag, .picture = Art("cut"), .place = place, .trigger = {100, 60}});
  Node& gel = cut.Sprite("GelFill", Art("gel"));
  gel.image().SetFillAmount(0);
  auto& support = cut.Add<GelToolSupportScript>();
  support.thisCut = cut.ChildAt(0).image();
  support.thisGel = gel.image();
  // The tube's nozzle runs along the cut from inside its left end, the tube leaning a little
  // away from the leg's middle, clear of the shorts above.
  support.thisTubeEndingPosition = {40, 10, 0};
  auto& pose = cut.Require<ToolDirtSupportScript>();
  pose.thisToolHasToStay = true;
  pose.toolPositionOnThisDirt = {-34, 4, 0};
  pose.toolRotationOnThisDirt = 40;
  return cut;
}

Node& AddBandagedWound(const LegRoom& room, Side side, std::string tag, Vec2 place,
                       const Picture& wound) {
  Node& dirt = AddDirt(room, side, {.name = "Wound", .tag = tag, .picture = wound, .place = place});
  auto& support = dirt.Add<BandageToolSupportScript>();
  support.thisWound = dirt.ChildAt(0).image();
  support.thisBandage = dirt.Sprite("LaidBandage", Art("bandage")).Hidden();
  return dirt;
}

Node& AddPlucked(const LegRoom& room, Side side, std::string tag, Vec2 place,
                 const Picture& picture, bool bleeds) {
  Node& dirt = AddDirt(
      room, side,
      {.name = "Splinter", .tag = tag, .picture = picture, .place = place, .trigger = {70, 70}});
  auto& support = dirt.Add<TweezerToolSupportScript>();
  // Each waiting piece is ringed in its turn, so that once one is out the child sees the next;
  // the ring goes round the piece, which stands up out of its place.
  AddHint(dirt).At(kRoundThePiece);
  if (bleeds) {
    support.blood = dirt.Sprite("Blood", Art("blood")).At(0, -14).Hidden();
  }
  return dirt;
}

Node& AddStayingDirt(const LegRoom& room, Side side, const DirtLook& look, Vec2 pose, float angle) {
  Node& dirt = AddDirt(room, side, look);
  auto& support = dirt.Require<ToolDirtSupportScript>();
  support.thisToolHasToStay = true;
  support.toolPositionOnThisDirt = pose;
  support.toolRotationOnThisDirt = angle;
  return dirt;
}

void ChainLeg(const LegRoom& room, Side side, const std::vector<Ref<Node>>& tools) {
  Chain(tools);
  if (side == kLeft && !tools.empty()) HandOverToOtherLeg(room, *tools.back());
}

}  // namespace foot::tool_dirt
