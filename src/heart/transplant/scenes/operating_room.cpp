/*
 * Builds the room that the operations share and hands back references to its parts for the
 * stations to hang their tools on. Children of the canvas are made from the back to the front, so
 * the order of the calls decides what covers what. The Chest state chooses between an awake and a
 * sleeping patient, whether the opening shows and how wide it is, and where the organs lie. The
 * countdown is added separately, into the close-up layer of a finished room.
 */
#include "heart/transplant/scenes/operating_room.h"

#include "heart/common/constans.h"
#include "heart/common/scenes/overlays.h"
#include "heart/transplant/gp_timer.h"
#include "shell/scenes/popups.h"

namespace heart {
namespace {

// The highest number the operations pass for a holder is 12, to AddDressing, so the count must
// stay above that.
constexpr int kHolders = 14;

// The slot is a fixed target with its own trigger, and the heart is a child of it that can be
// dragged. Both start inert: the slot's collider and the heart's pointer events are off, so the
// drag listeners do nothing until something enables them.
Heart_Animation& AddHeart(Node& inside) {
  Node& slot = inside.Child(Heart_Animation::kSlot).At(kHeartPlace).BoxTrigger({120, 120});
  slot.Require<Collider>().SetEnabled(false);
  Node& node = slot.Sprite("Heart", "heart/transplant/heart_failing_2");
  auto& heart = node.CircleTrigger(50).WithBody().Add<Heart_Animation>();
  heart.badheart_Sprite1 = "heart/transplant/heart_failing_1";
  heart.badheart_Sprite2 = "heart/transplant/heart_failing_2";
  heart.freshheart_Sprite1 = "heart/transplant/heart_fresh_1";
  heart.freshheart_Sprite2 = "heart/transplant/heart_fresh_2";
  PointerEvents& pointer = node.Pointer();
  pointer.onBeginDrag.Add(heart, &Heart_Animation::BeginDrag);
  pointer.onDrag.Add(heart, &Heart_Animation::Drag);
  pointer.onEndDrag.Add(heart, &Heart_Animation::EndDrag);
  pointer.SetEnabled(false);
  return heart;
}

// Each pair of organs comes from one picture and one place: a mirror of -1 negates x and flips the
// picture, so a lung at {180, 50} also stands at {-180, 50}.
Organs AddOrgans(Node& inside, Chest state) {
  const auto side = [&](const char* name, const char* picture, Vec2 place, float mirror) -> Node& {
    return inside.Sprite(name, picture).At(mirror * place.x, place.y).Scaled(mirror, 1);
  };
  const bool drawnAside = state == Chest::HeartBared;
  // Once the ribs are off, the first operation ends on the heart it came for: it lies over the
  // lungs and the veils, which part to show it.
  const bool heartPeeks = state == Chest::Whole;
  // Drawn aside, a lung moves out from 180 to 300 and a membrane from 120 to 320. In a whole chest
  // the membranes part only as far as 196, enough to show the heart.
  const Vec2 lung = drawnAside ? Vec2{300, 50} : Vec2{180, 50};
  const Vec2 membrane = drawnAside ? Vec2{320, 0} : heartPeeks ? Vec2{196, 50} : Vec2{120, 50};
  inside.Sprite("Vessels", "heart/transplant/vessels");
  Heart_Animation& heart = AddHeart(inside);
  // Elements in braces are evaluated from left to right, so the sprites are made in this order and
  // the membranes lie over the lungs. Making them in another order would change what covers what.
  const Organs organs{heart, side("LeftLung", "heart/transplant/lung", lung, -1),
                      side("RightLung", "heart/transplant/lung", lung, 1),
                      side("LeftMembrane", "heart/transplant/membrane", membrane, -1),
                      side("RightMembrane", "heart/transplant/membrane", membrane, 1)};
  // The slot is moved, not the heart, so the two stay together. The right membrane is the last
  // child at this point; what is added to the inside later, such as the rib cage, still comes
  // after the heart.
  if (heartPeeks) heart.node().Parent()->SetSiblingIndex(organs.rightMembrane.SiblingIndex());
  return organs;
}

// Shut. Its child 0 is the inside.
ChestOpening& AddOpening(Node& cutParent) {
  constexpr float kSlit = 37;
  constexpr float kViewStretch = ChestOpening::kWoundNotch / ChestOpening::kViewNotch;
  Node& node = cutParent.Child("Opening");
  auto& opening = node.Add<ChestOpening>();
  Node& inside = node.Child("Inside");
  opening.window = inside.Add<RectMask>(Vec2{0, 0});
  Node& hollow = inside.Sprite("Hollow", "heart/transplant/hollow").Scaled(kViewStretch, 1);
  // The size is divided by the stretch that the scale puts back: with a stretch of 2 the picture
  // would be 18.5 wide and show as 37. In the same way, growing it by kViewNotch shows as
  // kWoundNotch, which keeps it level with the wound.
  opening.yellowheart_img = hollow.image().SetSize({kSlit / kViewStretch, 640});
  // The edges and the seam are children of the node and not of the masked inside, so the mask does
  // not clip them.
  Node& edges = node.Sprite("Edges", fmt::format("heart/transplant/edges_{}", Constans::CHAR_NO));
  opening.openwound_img = edges.image().SetSize({kSlit, 640});
  opening.seam = node.Sprite("Seam", "heart/transplant/cut_line").At(0, kIncisionTop);
  return opening;
}

void AddNurse(Node& canvas, HS_Tools& manager) {
  const NurseNote note = AddNurseNote(canvas, -270);
  manager._description = {"Time for a nap, so we\ncan reach the heart.",
                          "Open wide, and free\nthe poorly heart!",
                          "An artery is blocked.\nLet's clear it!",
                          "This valve is worn out.\nLet's fit a new one!",
                          "This heart is torn.\nLet's patch it up!",
                          "A brand new heart\nhas just arrived!"};
  manager._descriptionText = note.words;
  manager._descriptionPopup_Potion = note.slideIn;
  manager._descriptionPopup_Scale = note.shrinkAway;
  // The note goes when a tool is picked up or when the 4 second call comes, whichever is first.
  // Both can happen, and tools are picked up repeatedly, so HideDiscription must bear being called
  // when the note has already gone.
  manager.onStarted.Add(manager, &HS_Tools::ShowDescription);
  manager.onToolPickedUp.Add(manager, &HS_Tools::HideDiscription);
  manager.CallAfter(4, &HS_Tools::HideDiscription);
}

// Needs the tool tray to exist already, since it dereferences manager._Tray. The popup's two ways
// out lead to the same DoneClick, told apart by the flag: false for done, true for home.
void AddEnding(Node& canvas, HS_Tools& manager) {
  manager._transparentBackLayer = canvas.Child("BackLayer").WithHitArea(kScreenSize).Hidden();
  shell::LevelCompletePopup& popup = AddLevelComplete(canvas, Constans::CHAR_NO);
  popup.onDone.Add(manager, &HS_Tools::DoneClick, false);
  popup.onHome.Add(manager, &HS_Tools::DoneClick, true);
  manager.levelComplete = popup;
  // The panel opens over the bed alone: the tray, and any tool on its way back to it, go.
  popup.onOpen.Add(*manager._Tray, &Node::SetActive, false);
  // The corner is optional: without one the lookup gives null and there is nothing to hide.
  if (Node* corner = canvas.Descendant("TrayCorner")) {
    popup.onOpen.Add(*corner, &Node::SetActive, false);
  }
}

}  // namespace

OperatingRoom BuildOperatingRoom(Scene& scene, Chest state) {
  const bool awake = state == Chest::Whole;
  Node& canvas = ClinicCanvas(scene);
  auto& manager = canvas.Add<HS_Tools>();
  manager.characterBody = canvas.Child("Body").Add<Image>().node();
  manager.charBodyLoc = "heart/transplant/table_";
  Node& head = awake ? kit::PatientHead(canvas, Constans::CHAR_NO, {.faceFolder = kBraveFaces})
                     : SleeperHead(canvas, Constans::CHAR_NO);
  // Whichever head was made must carry a PatientFace, as Require demands one.
  auto& face = head.At(0, 378).Scaled(0.74f).Require<kit::PatientFace>();
  Node& dream = canvas.Sprite("Dream", "heart/transplant/dream").At(250, 420);
  kit::Bob(dream);
  dream.SetActive(!awake);

  Node& trays = canvas.Child("Trays");
  Node& chest = canvas.Child("Chest").At(0, -56).Scaled(kChestScale);
  // The opening goes into cutParent and the targets into outsideColliders, so with cutParent made
  // first the marks and landed tools lie over the wound.
  manager.cutParent = chest.Child("cutParent");
  manager.outsideColliders = chest.Child("outsideColliders");
  manager.CharBody();
  if (awake) {
    // Before the chest is opened, the sore heart shows through her skin, as it did on her shirt.
    // The opening covers it as it widens.
    Node& ache = chest.Sprite("Ache", "heart/checkup/ache_throb").At(kHeartPlace + Vec2{110, 90});
    ache.SetSiblingIndex(0);
    kit::Pulse(ache, 1.06f, 0.6f);
  }
  ChestOpening& opening = AddOpening(*manager.cutParent);
  Node& inside = opening.node().ChildAt(0);
  const Organs organs = AddOrgans(inside, state);
  // The full number of notches, the same that AddOpenSpreader moves its arms by, so wound and arms
  // agree from the start.
  if (state == Chest::HeartBared) opening.Widen(ChestOpening::kNotches);
  opening.node().SetActive(!awake);
  Node& onChest = manager.outsideColliders->Child("OnChest").At(0, 35);
  if (!awake) onChest.Sprite("Plaster", "heart/transplant/plaster").At(kInjectionPlace);

  AddToolTray(canvas, manager, kHolders);
  // The Trays layer was made before the chest, so moving the tray into it puts the tray behind the
  // chest.
  manager._Tray->SetParent(trays.Child("TrayPlace").At(kTrayPlace));
  Node& machines = canvas.Child("Machines");
  // Done at this point, the pointing hand comes over the machines but stays under the dimmer and
  // all that is added after it.
  manager.Drag_Hint->BringToFront();
  // Until the first step the room waits under a light veil, not in the dark.
  manager._blackShadowRUN = kit::Shade(canvas, "Dimmer");
  manager._blackShadowRUN->image().color.a = 0.25f;
  Node& closeUps = canvas.Child("CloseUps");
  AddNurse(canvas, manager);
  AddProgressBar(canvas);
  AddSlowdownWarning(canvas);
  AddLevelHud(canvas);
  AddEnding(canvas, manager);
  shell::AddExitPopup(canvas);
  // The values follow the order of the struct's fields. Five Node references stand in a row here,
  // so swapping two of them would still compile and would put tools in the wrong layer.
  return {canvas, face,    dream,    opening,  organs, trays,
          inside, onChest, machines, closeUps, manager};
}

void AddTimer(const OperatingRoom& room) {
  constexpr Vec2 kPlace{232, 490};
  // Placed so that the clock, moved to kShown within the track, ends at kPlace: {232, 490} -
  // kShown + kShown.
  Node& track = room.closeUps.Child("TimerTrack").At(kPlace - GpTimer::kShown);
  Node& clock = track.Sprite("Timer", "heart/transplant/timer").At(GpTimer::kHidden);
  clock.Sprite("Bar", "heart/transplant/timer_fill").At(30, -20);
  kit::Figures(clock, "", 34, kit::kInk).At(30, 12);
  auto& timer = clock.Add<GpTimer>();

  const kit::PopupParts timeUp = kit::Popup(room.closeUps, "TimeUp", "Time's up!", {580, 520});
  // Hidden by its size and not by being inactive: at scale 0 there is nothing to see or tap.
  timeUp.root.Scaled(0).SetActive(true);
  timer.GameOverPanel = timeUp.root;
  timeUp.panel.Sprite("Clock", "heart/transplant/alarm_clock").At(0, 50);
  Node& video =
      kit::WideButton(timeUp.panel, "MoreTime", kit::icon::kVideo, kit::Hue::Purple, "+60");
  kit::OnClick(video.At(70, -150)).Add(timer, &GpTimer::RewardedAd);
  Node& cancel = kit::RoundButton(timeUp.panel, "GiveUp", kit::icon::kCross, kit::Hue::Red);
  kit::OnClick(cancel.At(-170, -150)).Add(timer, &GpTimer::ClickCancel);

  Node& alarm = room.closeUps.Sprite("Gameover", "heart/level/alarm_glow");
  // Only the glow's own picture is off. The node stays active, because the ribbon and the way out
  // are its children.
  alarm.image().SetEnabled(false);
  kit::Ribbon(alarm, "Out of time").At(0, 120).Scaled(0);
  auto& gameover = alarm.Add<Gameover>();
  // The button brings a cover with it, so that the operation cannot go on.
  gameover.home = alarm.Child("WayOut").WithHitArea(kScreenSize).Hidden();
  kit::OnClick(kit::WideButton(*gameover.home, "GameoverHome", kit::icon::kHome).At(0, -60))
      .Add(gameover, &Gameover::HomeClick);
}

}  // namespace heart
