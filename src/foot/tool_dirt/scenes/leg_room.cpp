#include "foot/tool_dirt/scenes/leg_room.h"

#include "foot/shell/hint_controller.h"
#include "foot/shell/last_popup.h"
#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/dirt_tool.h"
#include "foot/tool_dirt/fade.h"
#include "foot/tool_dirt/scenes/patient.h"
#include "foot/tool_dirt/scenes/sound.h"
#include "foot/tool_dirt/shell_pieces.h"
#include "foot/tool_dirt/treatment_tools.h"
#include "foot/tool_dirt/xray.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"
#include "shell/scenes/wiring.h"

namespace foot::tool_dirt {
namespace {

constexpr const char* kFolder = "foot/tool_dirt/";
// Where the legs lie in view, and where each tool rests: the tray at the bottom left.
const Vec3 kLegPlace{0, -20, 0};
// Below the buttons in the top corners.
const Vec2 kPatientPlace{-262, 266};

// The foot spa's leg lies face down in its tub of water, its sole up, so that the file works on
// the hard skin of its heel; every other leg lies on its back on the couch.
constexpr int kFootSpaLevel = 10;

Node& AddLeg(Node& parent, Side side, int skin, int level) {
  Node& leg = parent.Child(side == kLeft ? "LeftLeg" : "RightLeg");
  const char* look = level == kFootSpaLevel ? "spa_leg" : "leg";
  Node& picture = leg.Sprite("LegPicture", fmt::format("{}{}_{}", kFolder, look, skin));
  if (side == kRight) {
    picture.Scaled(-1, 1);
    leg.At(kLegPlace - Vec3{ManagerLegsSwipe::kLegShift, 0, 0}).Hidden();
  } else {
    leg.At(kLegPlace);
  }
  return leg;
}

// The settings on the left and the way back on the right, as in every foot level.
void AddSettings(Node& canvas) {
  Node& gear = kit::RoundButton(canvas, "Settings", kit::icon::kGear, kit::Hue::Gold)
                   .At(kit::kTopLeftButton);
  Node& bar = canvas.Child("SettingsBar").At(kit::kTopLeftButton + Vec2{0, -40}).Hidden();
  gear.BringToFront();
  auto& settings = canvas.Add<SettingButtonsScript_New>();
  settings.settingBtn = gear;
  settings.bar = bar;
  settings.barMoveOutPosition = bar.LocalPosition();
  settings.barMoveInPosition = bar.LocalPosition() + Vec3{0, -84, 0};
  settings.homeBtn = kit::RoundButton(bar, "Home", kit::icon::kHome).At(0, -20).Scaled(0.86f);
  settings.musicBtn = kit::RoundButton(bar, "Music", kit::icon::kMusicOn).At(0, -128).Scaled(0.86f);
  settings.rateBtn =
      kit::RoundButton(bar, "Rate", kit::icon::kHeart, kit::Hue::Red).At(0, -236).Scaled(0.86f);
  settings.imgMusicBtn = kit::IconOf(*settings.musicBtn);
  settings.musicOnSprite = kit::icon::kMusicOn;
  settings.musicOffSprite = kit::icon::kMusicOff;
  kit::OnClick(gear).Add(settings, &SettingButtonsScript_New::SettingClicked);
  kit::OnClick(*settings.homeBtn)
      .Add(settings, &SettingButtonsScript_New::HomeButtonClick, std::string(kFootSelection));
  kit::OnClick(*settings.musicBtn).Add(settings, &SettingButtonsScript_New::MusicBtnClick);
  kit::OnClick(*settings.rateBtn).Add(settings, &SettingButtonsScript_New::RateBtnClick);
  Node& back = kit::RoundButton(canvas, "Back", kit::icon::kBack).At(kit::kTopRightButton);
  kit::OnClick(back).Add(settings, &SettingButtonsScript_New::HomeButtonClick,
                         std::string(kFootSelection));
}

void AddFinishParticle(Node& parent) {
  Node& holder = parent.Child("FinishParticle");
  auto& finish = holder.Add<FinishParticleController>();
  finish.thisParticle = kit::SparkleBurst(holder);
  ParticleStyle& burst = finish.thisParticle->style;
  burst.playOnEnable = false;
  // They twinkle up from what was mended, staying on the leg, rather than fall off it onto the
  // floor at its foot.
  burst.direction = {25, 155};
  burst.speed = {120, 260};
  burst.gravity = {0, 30};
  FinishParticleController::_finishParticle = finish;
}

// Once the last leg is mended and the patient laughs, little hearts rise all along it, so that the
// leg reads as well again before the card comes.
class HeartsOnceMended final : public Component {
 public:
  Ref<Particles> hearts;

 private:
  void OnLateUpdate() override {
    if (played_) return;
    for (const kit::PatientFace* face : FindAll<kit::PatientFace>()) {
      if (!face->node().IsActive() || face->ShownMood() != kit::Mood::Happy) continue;
      hearts->Play();
      played_ = true;
      return;
    }
  }
  bool played_ = false;
};

void AddHeartsOnceMended(Node& parent) {
  Particles& hearts = kit::HeartBurst(parent, "Mended");
  hearts.node().At(kLegPlace);
  // Born all over the leg, they drift gently up.
  hearts.style = {.pictures = hearts.style.pictures,
                  .burst = 16,
                  .life = {1.0f, 1.6f},
                  .area = {200, 560},
                  .direction = {60, 120},
                  .speed = {60, 160},
                  .gravity = {0, 60},
                  .drag = hearts.style.drag,
                  .scale = {0.35f, 0.6f},
                  .spin = hearts.style.spin,
                  .followsNode = false,
                  .playOnEnable = false};
  parent.Add<HeartsOnceMended>().hearts = hearts;
}

// A picture of a tool's part shows as much of it as the part does, as the pus in a nozzle.
void CopyFill(const Image& from, Image& to) {
  to.fill = from.fill;
  to.SetFillAmount(from.FillAmount());
}

Node* FirstLiveTarget(const std::string& tag) {
  return FindNodeWhere([&](Node& node) {
    const Collider* trigger = node.tag == tag ? node.Get<Collider>() : nullptr;
    return trigger && trigger->IsEnabled();
  });
}

class RingAwaitsItsTool final : public Component {
 public:
  Ref<Node> tool;

 private:
  void OnLateUpdate() override { node().image().SetEnabled(tool && tool->IsActive()); }
};

// A tool whose every dirt is treated, whose screws are all turned, or whose pieces are all back.
bool NothingLeftFor(Node& held) {
  if (const auto* tweezers = held.Get<BoneTweezerToolScript>()) {
    return tweezers->dirtstoAttachCount >= tweezers->numberOfDirtsToAttach;
  }
  std::string_view tag;
  if (const auto* tool = held.Get<DirtTool>()) tag = tool->tagtoCheck;
  if (const auto* driver = held.Get<ScrewDriverToolScript>()) tag = driver->tagtoCheck;
  if (tag.empty()) return false;
  return !FindNodeWhere([&](Node& dirt) {
    const Collider* trigger = dirt.tag == tag ? dirt.Get<Collider>() : nullptr;
    return trigger && trigger->IsEnabled() && dirt.IsActive();
  });
}

// The tray is there, solid, while a tool of the leg in view is in play: resting in it, in the hand,
// at work or on its way home, so that no tool is ever seen without its tray. One tool hands over to
// the next in one frame: the used one is put away as it lies back in its tray and the next lies in
// its place at once, so that the two are never seen through each other. The leg's last tool takes
// the tray away with it as it is put away, and the tray comes back with the other leg's first.
class TrayWhileToolsShow final : public Component {
 private:
  void OnLateUpdate() override {
    if (!popup_) {
      if (auto* popup = Find<LastPopup>()) popup_ = *popup;
    }
    // Once the leg is mended the tray has done its work, whatever is left in it; while the legs
    // change it is away, and it comes back with the other leg's first tool.
    const bool done = popup_ && popup_->IsComing();
    const bool swapping = ManagerLegsSwipe::_instance && ManagerLegsSwipe::_instance->moving;
    TongsGoHome();
    bool shown = Scanning();
    Node* firstAtRest = nullptr;
    for (MoveTool_Controller* each : FindAll<MoveTool_Controller>()) {
      if (done || swapping) break;
      Node& held = each->node();
      if (!held.IsActive() || !Shows(*each)) continue;
      const bool atRest =
          !each->isBegin && !each->isMovingBack &&
          glm::length(glm::vec3(held.LocalPosition() - each->stationaryPosition)) < 2;
      // A tool with nothing left to treat is put away once it lies back in its tray, so that no
      // used tool waits there as if there were more to do; on its way home it is seen whole.
      // One put away that hands over to another tool keeps the tray for it until that one is
      // there. One that lies away from its slot, neither in the hand nor on its way home, has been
      // set where it belongs, as a screw in its hole, and is no longer in play; only the bone
      // tweezers wait on the board where they are let go, to be taken up again, and the tweezers
      // by their dish.
      const auto* next = held.Get<NextToolScript>();
      const bool handsOver = next && next->nextTool && next->nextTool->Get<MoveTool_Controller>();
      if (atRest && NothingLeftFor(held) && SeenAlpha(held) > 0.01f) {
        // Its tile leaves with it by one slide, and the next tool's tile slides in with it.
        SlideAway(&held);
        PutAway(held);
        if (handsOver) Arrive(next->nextTool->Parent(), true);
      }
      if (atRest && !firstAtRest && SeenAlpha(held) > 0.01f) firstAtRest = held.Parent();
      // Tweezers that have dropped the last piece into their dish go home into their tile, which
      // then leaves with them, as the dish leaves on the other side with what it holds.
      const auto* tweezers = held.Get<TweezerToolScript>();
      const bool holding =
          tweezers && tweezers->GO_spriteWithDirt && tweezers->GO_spriteWithDirt->IsActive();
      if (tweezers && tweezers->dish && !holding && !each->isBegin && !each->isMovingBack &&
          !each->IsSliding() && NothingLeftFor(held) && SeenAlpha(held) > 0.01f &&
          Apart(held, *tweezers->dish) < kAtDish) {
        MoveTo(*tweezers->dish, tweezers->dish->LocalPosition() + Vec3{kSlideAway, 0, 0},
               {.time = kDishTime, .ease = Ease::InQuad, .local = true});
        StartRoutine(&TrayWhileToolsShow::GoHome, held.image().picture, held.Position(),
                     held.LocalRotation().z, 1.f, Ref(held), kHomeTime, Ref<Node>());
        PutAway(held);
        if (handsOver) Arrive(next->nextTool->Parent(), true, kHomeTime);
        shown = true;
      }
      const bool waitsOnBoard = held.Get<BoneTweezerToolScript>() ||
                                held.Get<BoneTweezerToolScript_2>() ||
                                held.Get<TweezerToolScript>();
      const bool placed =
          !each->isBegin && !each->isMovingBack && !each->IsSliding() && !waitsOnBoard &&
          glm::length(glm::vec3(held.LocalPosition() - each->stationaryPosition)) > kPlaced;
      shown = shown || (handsOver && atRest) || (!placed && SeenAlpha(held) > 0.01f);
    }
    // What lies in the tray waiting for its turn keeps it too.
    for (ShownInTray* each : FindAll<ShownInTray>()) {
      Node& lying = each->node();
      const auto* picture = lying.Get<Image>();
      if (!done && !swapping && lying.IsActive() && picture && picture->IsEnabled() &&
          SeenAlpha(lying) > 0.01f) {
        shown = true;
        if (!firstAtRest) firstAtRest = lying.Parent();
      }
    }
    // A tile waits, empty, for a tool on its way home into it, and rises with the next tool.
    shown = shown || homing_ || (rising_ && arriving_);
    // A tile whose tool is used up where it works, leaving nothing in it, slides away empty
    // rather than vanishing, unless it has just left with its tool or is on its way in.
    sinceLeft_ += DeltaTime();
    if (!shown && shown_ && !done && !swapping && !rising_ && sinceLeft_ > kSlideTime) {
      SlideAway(nullptr);
    }
    // A tile that comes with the other leg's first tool slides in with it.
    if (shown && !shown_ && !arriving_) Arrive(firstAtRest);
    shown_ = shown;
    node().image().color.a = shown ? 1.f : 0.f;
    Slide();
  }

  // The tile and what lies in it leave together, sliding off the screen's left edge: a picture of
  // them, as the tool itself is put away.
  void SlideAway(Node* what) {
    sinceLeft_ = 0;
    Node& canvas = *node().Parent();
    Node& tile = canvas.Sprite("LeavingTile", node().image().picture).At(node().LocalPosition());
    MoveTo(tile, tile.LocalPosition() + Vec3{-kSlideAway, 0, 0},
           {.time = kSlideTime, .ease = Ease::InQuad, .local = true});
    tile.Destroy(kSlideTime + 0.05f);
    if (!what) return;
    Node& tool = *what;
    const Vec3 at = tile.WorldToLocal(tool.Position());
    Node& look = tile.Sprite(tool.name, tool.image().picture)
                     .At(at)
                     .Turned(tool.LocalRotation().z)
                     .Scaled(tool.LocalScale().x, tool.LocalScale().y);
    look.image().SetEnabled(tool.image().IsEnabled());
    CopyParts(tool, look);
  }
  // Pictures of the parts drawn on `tool`, as they are seen, on `look`.
  static void CopyParts(Node& tool, Node& look) {
    for (int i = 0; i < tool.ChildCount(); ++i) {
      Node& part = tool.ChildAt(i);
      const auto* picture = part.Get<Image>();
      if (!part.IsSwitchedOn() || !picture || !picture->IsEnabled() || !picture->picture) continue;
      Node& copy = look.Sprite(part.name, picture->picture)
                       .At(part.LocalPosition())
                       .Turned(part.LocalRotation().z)
                       .Scaled(part.LocalScale().x, part.LocalScale().y);
      CopyFill(*picture, copy.image());
    }
  }

  // The setting tongs, done with the bone, leave for good as they let go of it, and fade at once:
  // a picture of them goes home into their tile instead, which then leaves with it, as the next
  // tool's tile rises.
  void TongsGoHome() {
    for (MoveTool_Controller* each : FindAll<MoveTool_Controller>()) {
      Node* inHand = each->hasMoveAbleSprite ? each->GO_movingSpriteObject.get() : nullptr;
      const auto* clamp = inHand ? inHand->Get<BoneTweezerToolScript_2>() : nullptr;
      if (!clamp || !inHand->IsActive() || !each->isMovingBack ||
          clamp->dirtCount < clamp->numberOfDirtsToRemove || tongsGone_ == inHand) {
        continue;
      }
      tongsGone_ = *inHand;
      StartRoutine(&TrayWhileToolsShow::GoHome, inHand->image().picture, inHand->Position(),
                   inHand->Rotation().z, 1.f, Ref(each->node()), kHomeTime, Ref(*inHand));
      const auto* next = inHand->Get<NextToolScript>();
      Arrive(next && next->nextTool ? next->nextTool->Parent() : nullptr, true, kHomeTime);
    }
  }

  // The x-ray hoop at work on the leg, sweeping or waiting where it found the break, keeps its tile
  // there, empty, as a tool in the hand does. Once the board comes in its place, the hoop goes home
  // into the tile, which then leaves with it, as the board's first tile rises.
  bool Scanning() {
    if (!xray_) {
      if (auto* xray = Find<XRayToolScript>()) xray_ = *xray;
    }
    if (!xray_) return false;
    Node& tool = xray_->node();
    const auto& controller = tool.Require<MoveTool_Controller>();
    if (tool.IsActive()) {
      if (!controller.isOnDirt || controller.isMovingBack) return false;
      // Where the hoop is seen: sweeping, or its picture waiting at the break.
      if (xray_->xRayDirt && xray_->xRayDirt->IsActive()) {
        hoopAt_ = xray_->xRayDirt->Position();
      } else if (const Node* standIn = FindNode("HoopStandIn")) {
        hoopAt_ = standIn->Position();
      }
      scanning_ = true;
      return true;
    }
    if (!std::exchange(scanning_, false)) return false;
    // The board is there: the hoop, at the size it is seen on the leg, shrinks to its tray's as
    // it goes home.
    StartRoutine(&TrayWhileToolsShow::GoHome, tool.image().picture, hoopAt_, 0.f, kHoopOnLeg,
                 Ref(tool), kHomeTime, Ref<Node>());
    Arrive(FirstToolOf(xray_->boneBreakPanel), true, kHomeTime);
    return true;
  }
  static Node* FirstToolOf(const Ref<Node>& board) {
    if (!board) return nullptr;
    for (MoveTool_Controller* each : FindAll<MoveTool_Controller>()) {
      if (!each->slot || !each->IsWaiting()) continue;
      for (const Node* at = &each->node(); at; at = at->Parent()) {
        if (at == board.get()) return each->slot.get();
      }
    }
    return nullptr;
  }

  // A picture of the tool glides from where it is home into its tile, which stays there for it,
  // and then the tile leaves with it.
  // The parts drawn on `parts`, if any, go with it.
  Routine GoHome(Picture picture, Vec3 from, float angle, float scale, Ref<Node> tool, float time,
                 Ref<Node> parts) {
    Node& canvas = *node().Parent();
    const auto& controller = tool->Require<MoveTool_Controller>();
    Node& flying = canvas.Sprite(tool->name + "Home", picture)
                       .At(canvas.WorldToLocal(from))
                       .Turned(angle)
                       .Scaled(scale);
    if (parts) CopyParts(*parts, flying);
    const Vec3 rest =
        canvas.WorldToLocal(controller.slot->LocalToWorld(controller.stationaryPosition));
    const TweenOptions way{.time = time, .ease = Ease::InOutQuad, .local = true};
    MoveTo(flying, rest, way);
    RotateTo(flying, {0, 0, controller.endingRotation}, way);
    // It is at its tray's size before it reaches its tile, so that it never stands out past the
    // tile's rims.
    ScaleTo(flying, {1, 1, 1}, {.time = time * kShrinkFirst, .ease = Ease::OutQuad, .local = true});
    homing_ = true;
    co_await Seconds(time);
    homing_ = false;
    SlideAway(&flying);
    flying.Destroy();
  }
  float Apart(const Node& a, const Node& b) const {
    const Node& canvas = *node().Parent();
    return glm::length(
        glm::vec3(canvas.WorldToLocal(a.Position()) - canvas.WorldToLocal(b.Position())));
  }

  // The tray and the slot of the tool that comes rise together from below the screen as the tile
  // that leaves, if any, is all but gone off the left edge: the two are never seen over each
  // other, and the corner is never without a tile between them.
  // Meanwhile a tile that waits for a tool on its way home stays in its place for it, empty.
  void Arrive(Node* slot, bool afterLeaving = false, float homeFirst = 0) {
    if (arriving_) arriving_->SetLocalPosition(arrivingHome_);
    arriving_ = slot ? Ref<Node>(*slot) : Ref<Node>();
    if (slot) arrivingHome_ = slot->LocalPosition();
    arrival_ = afterLeaving ? -kSlideTime * kRisesAfter - homeFirst : 0;
    rising_ = true;
  }
  void Slide() {
    if (!rising_) return;
    arrival_ += DeltaTime();
    const float done = std::clamp(arrival_ / kSlideTime, 0.f, 1.f);
    const Vec3 below{0, -kRise * (1 - Eased(Ease::OutQuad, done)), 0};
    node().SetLocalPosition(Vec3{kTrayPlace.x, kTrayPlace.y, 0} + (homing_ ? Vec3{} : below));
    if (arriving_) arriving_->SetLocalPosition(arrivingHome_ + below);
    if (done < 1) return;
    rising_ = false;
    arriving_ = {};
  }

  // Its tray picture, its picture in hand, or the picture of it holding what it plucked is drawn.
  static bool Shows(const MoveTool_Controller& tool) {
    const auto* picture = tool.node().Get<Image>();
    if (picture && picture->IsEnabled()) return true;
    if (const auto* tweezers = tool.node().Get<TweezerToolScript>();
        tweezers && tweezers->GO_spriteWithDirt && tweezers->GO_spriteWithDirt->IsActive()) {
      return true;
    }
    return tool.hasMoveAbleSprite && tool.GO_movingSpriteObject &&
           tool.GO_movingSpriteObject->IsActive();
  }
  // How strongly it is seen, through the fades of its own and of what holds it.
  static float SeenAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* at = &node; at; at = at->Parent()) {
      if (const auto* look = at->Get<CanvasGroup>(); look && look->IsEnabled()) {
        alpha *= std::clamp(look->alpha, 0.f, 1.f);
      }
    }
    return alpha;
  }
  static void PutAway(Node& held) {
    auto* group = held.Get<CanvasGroup>();
    CanvasGroup& look = group ? *group : held.Add<CanvasGroup>();
    look.alpha = 0;
  }

  // Away from its slot, as a screw set in its hole is.
  static constexpr float kPlaced = 100;
  // A tile's slide off the screen to the left, or in from below it.
  static constexpr float kSlideTime = 0.3f;
  static constexpr float kSlideAway = 360;
  // The share of the leaving tile's slide after which the next one starts to rise: by then it is
  // nearly off the screen, and the rising one only peeks in at the bottom.
  static constexpr float kRisesAfter = 0.7f;
  static constexpr float kRise = 520;
  // Near enough to be over the dish.
  static constexpr float kAtDish = 120;
  // The tweezers' way home from the dish, and the dish's slide off the screen's right edge.
  static constexpr float kHomeTime = 0.45f;
  static constexpr float kDishTime = 0.5f;
  // The hoop on the leg is drawn larger than the one in the tray.
  static constexpr float kHoopOnLeg = 1.75f;
  // The share of its way home over which a tool seen larger than in its tray shrinks to it.
  static constexpr float kShrinkFirst = 0.6f;
  bool homing_ = false;
  Ref<XRayToolScript> xray_;
  bool scanning_ = false;
  Vec3 hoopAt_{};
  Ref<Node> tongsGone_;
  // Since a tile last left.
  float sinceLeft_ = 0;
  Ref<Node> arriving_;
  Vec3 arrivingHome_{};
  float arrival_ = 0;
  bool rising_ = false;
  bool shown_ = true;
  Ref<LastPopup> popup_;
};

// Once the tool before it has nothing left to treat and is put away in the tray, the next tool lies
// waiting there in its own place, a picture of it, from that very frame until it is handed in in
// that place: the tray never stands empty between the two, nor shows them through each other.
class WaitsInTray final : public Component {
 public:
  Ref<Node> tool, before;

 private:
  void OnLateUpdate() override {
    if (before->IsActive()) beforeSeen_ = true;
    // Once handed in, the tool is there itself, and what becomes of it later is its own.
    if (tool->IsActive()) handedIn_ = true;
    const auto* look = before->Get<CanvasGroup>();
    const bool faded = !before->IsActive() || (look && look->alpha < 0.5f);
    const bool shows = beforeSeen_ && !handedIn_ && faded && IsDone(*before);
    node().Require<CanvasGroup>().alpha = shows ? 1.f : 0.f;
    node().image().SetEnabled(shows);
  }

  // A tool that treats dirts has nothing left to treat, or has been told its work is over as it
  // lies in its tray: it may leave its slot and come back between them, as the tweezers do with
  // what they pluck. Another has left its slot for good: neither in the hand nor on its way home,
  // and away from its slot.
  static bool IsDone(Node& before) {
    const auto* controller = before.Get<MoveTool_Controller>();
    if (!controller || !before.IsActive()) return true;
    const bool over = !controller->canMove && !controller->isBegin && !controller->isMovingBack;
    if (before.Get<DirtTool>() || before.Get<BoneTweezerToolScript>()) {
      return over || NothingLeftFor(before);
    }
    const float away =
        glm::length(glm::vec3(before.LocalPosition() - controller->stationaryPosition));
    return !controller->isBegin && !controller->isMovingBack && away > kAway;
  }

  static constexpr float kAway = 100;
  bool beforeSeen_ = false, handedIn_ = false;
};

// The tool's look at rest, its parts drawn as they are when it lies in its slot, under `parent`
// at `place`, by default in its own slot.
Node& AddWaitingPicture(Node& tool, Node* parent = nullptr, std::optional<Vec3> place = {}) {
  const auto& controller = tool.Require<MoveTool_Controller>();
  Node& picture = (parent ? *parent : *tool.Parent())
                      .Sprite(tool.name + "Waiting", tool.image().picture)
                      .At(place.value_or(controller.stationaryPosition))
                      .Turned(controller.endingRotation);
  for (int i = 0; i < tool.ChildCount(); ++i) {
    Node& part = tool.ChildAt(i);
    const auto* look = part.Get<Image>();
    if (!part.IsSwitchedOn() || !look || !look->IsEnabled() || !look->picture) continue;
    Node& copy = picture.Sprite(part.name, look->picture)
                     .At(part.LocalPosition())
                     .Scaled(part.LocalScale().x, part.LocalScale().y);
    CopyFill(*look, copy.image());
  }
  picture.image().SetEnabled(false);
  picture.Add<CanvasGroup>(0.f);
  picture.Add<ShownInTray>();
  return picture;
}

}  // namespace

LegRoom BuildLegRoom(Scene& scene, int level, int patient) {
  AddSoundController(scene);
  LegRoom room;
  Node& canvas = kit::Canvas(scene);
  room.canvas = canvas;
  canvas.Sprite("Room", fmt::format("{}room", kFolder));
  room.skin = SkinOf(patient);

  // Under the legs, which never come near it, so that a tool at work on a leg, whose dirt holds it,
  // is drawn over the portrait's frame.
  Node& patientNode = AddPatient(canvas, patient).At(kPatientPlace);
  Node& legs = canvas.Child("Legs");
  room.legs = {AddLeg(legs, kLeft, room.skin, level), AddLeg(legs, kRight, room.skin, level)};
  CrossClearOfTheLegs(patientNode, legs);
  room.patient = patientNode.Require<GamePlayManager>();
  // Picks the patient of the level that follows in the levels' own chain (see BuildChainSelection).
  patientNode.Add<LoadSceneScript>();
  canvas.Sprite("Tray", fmt::format("{}tray", kFolder)).At(kTrayPlace).Add<TrayWhileToolsShow>();
  room.tools = {canvas.Child("LeftLegTools"), canvas.Child("RightLegTools").Hidden()};
  room.overlay = canvas.Child("Overlay");
  AddFinishParticle(*room.overlay);
  AddHeartsOnceMended(*room.overlay);

  auto& manager = canvas.Child("ManagerLegsSwipe").Add<ManagerLegsSwipe>();
  manager.level = level;
  manager.leftLeg = room.legs[kLeft];
  manager.rightLeg = room.legs[kRight];
  manager.leftLegTools = room.tools[kLeft];
  manager.rightLegTools = room.tools[kRight];
  room.manager = manager;

  AddSettings(canvas);
  // Over the room and its buttons, below the popups: the x-ray's pale flash as its board comes.
  Image& dim = kit::ScreenHolder(canvas, "Dim").Add<Image>(Color::Hex(0xeaf7ff, 0), kScreenSize);
  dim.SetEnabled(false);
  shell::AddExitPopup(canvas);
  manager.GO_DonePopUp = AddLevelEnd(canvas, manager, patient);
  shell::AddFadeImage(scene).Add<Fade>().dim = dim;
  return room;
}

Node& AddDirt(const LegRoom& room, Side side, const DirtLook& look) {
  const Vec2 place = side == kLeft ? look.place : Vec2{-look.place.x, look.place.y};
  Node& dirt = room.Leg(side).Child(look.name).At(place).Tagged(look.tag).BoxTrigger(look.trigger);
  dirt.Sprite("Picture", look.picture);
  dirt.Add<ToolDirtSupportScript>();
  return dirt;
}

ToolParts AddTool(const LegRoom& room, Side side, const ToolLook& look, bool first) {
  Node& slot =
      room.tools[side]->Child(look.name + "Slot").At(kSlotPlace + look.restShift + look.slotOffset);
  Node& tool = slot.Sprite(look.name, look.picture).At(-look.slotOffset).Turned(look.handAngle);
  tool.BoxTrigger(look.tipSize).WithBody().WithHitArea(look.grabSize, look.grabOffset);
  tool.Require<Collider>().SetEnabled(false);
  // A gentle swell, so that a tool that fills its tray stays inside its rims.
  kit::Pulse(tool, 1.07f, 0.45f).SetEnabled(false);
  auto& controller = tool.Add<MoveTool_Controller>();
  controller.slot = slot;
  controller.stationaryPosition = -look.slotOffset;
  controller.endingRotation = look.handAngle;
  controller.GO_gameplayManager = room.patient->node();
  shell::BindToolPointer(controller);
  auto& next = tool.Add<NextToolScript>();
  controller.canMove = true;
  if (first) {
    tool.Require<ScaleTweener>().SetEnabled(true);
  } else {
    tool.At(MoveTool_Controller::WaitingPlace(-look.slotOffset)).Hidden();
  }
  kit::GuideHand& guide = kit::Guide(*room.overlay);
  guide.pace = {.appears = 0.8f, .ends = 3.0f, .resumes = 0.6f};
  guide.patience = 1.5f;
  // The hand sets out from the middle of the tool's grip, where a finger takes it, well above the
  // screen's bottom edge.
  Node& grip = slot.Child(look.name + "Grip").At(-look.slotOffset + look.grabOffset);
  guide.nextMove = [controller = Ref(controller), grip = Ref(grip),
                    target = look.target]() -> kit::GuideHand::Move {
    if (!controller || !controller->node().IsActive() || !controller->IsWaiting()) return {};
    // Once the leg is mended, nothing is left to show.
    const auto* popup = Find<LastPopup>();
    if (popup && popup->IsComing()) return {};
    Node* to = FirstLiveTarget(target);
    if (!to) return {};
    return {&*grip, to};
  };
  return {slot, tool, controller, next};
}

void Chain(const std::vector<Ref<Node>>& tools) {
  for (std::size_t i = 0; i + 1 < tools.size(); ++i) {
    auto& next = tools[i]->Require<NextToolScript>();
    next.nextTool = tools[i + 1];
    next.nextMethodToCall = "MoveIn";
    // A tool that hands over after a wait: the next lies waiting in its very place meanwhile.
    if (tools[i]->Get<DirtTool>()) WaitInTray(*tools[i + 1], *tools[i]);
  }
}

void WaitInTray(Node& tool, Node& before) {
  auto& waits = AddWaitingPicture(tool).Add<WaitsInTray>();
  waits.tool = tool;
  waits.before = before;
  tool.SetLocalPosition(tool.Require<MoveTool_Controller>().stationaryPosition);
}

// The other leg's tools come with it: none of them is offered while this leg is in view.
void HandOverToOtherLeg(const LegRoom& room, Node& lastTool) {
  auto& next = lastTool.Require<NextToolScript>();
  next.nextTool = room.manager->node();
  next.nextMethodToCall = "Move";
}

void ShowOnTurnOf(Node& ring, Node& tool) {
  ring.Add<RingAwaitsItsTool>().tool = tool;
  // Unseen from the first frame its leg shows, before the ring has looked for its tool.
  ring.image().SetEnabled(false);
}

Node& AddHint(Node& dirt) {
  auto& support = dirt.Require<ToolDirtSupportScript>();
  Node& ring = dirt.Sprite("Hint", fmt::format("{}hint_ring", kFolder));
  kit::Pulse(ring, 1.1f, 0.5f);
  OneRingAtATime::Mark(ring);
  support.thisHint = ring;
  support.hasHint = true;
  return ring;
}

}  // namespace foot::tool_dirt
