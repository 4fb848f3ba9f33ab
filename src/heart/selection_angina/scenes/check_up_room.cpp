#include "heart/selection_angina/scenes/check_up_room.h"

#include "heart/common/patient_animations.h"
#include "heart/common/scenes/overlays.h"
#include "heart/selection_angina/check_up_exit.h"
#include "heart/selection_angina/nurse_story.h"
#include "shell/markers.h"
#include "shell/scenes/popups.h"

namespace heart {
namespace {

constexpr int kHolders = 8;
constexpr int kRings = 6;

kit::PatientFace& AddPatient(Node& canvas, int patient) {
  Node& child =
      kit::Patient(canvas, patient, {.blinks = false, .faceFolder = kBraveFaces}).At(kit::kPillow);
  auto& face = child.Require<kit::PatientFace>();
  auto& blink = child.Add<EyeCloseAnim>();
  blink.eyeClose = face.lids().node();
  blink.eyesSprite1 = kit::HalfClosedLids(patient);
  blink.eyesSprite2 = kit::ClosedLids(patient);
  return face;
}

constexpr const char* kAcheRest = "heart/checkup/ache_rest";
constexpr const char* kAcheThrob = "heart/checkup/ache_throb";
constexpr const char* kAcheCalm = "heart/checkup/ache_calm";
constexpr const char* kHeartGlad = "heart/checkup/ache_glad";
constexpr const char* kHeartGladBeat = "heart/checkup/ache_glad_beat";

// The heart on her shirt feels what her face shows: while she is calm or smiling it rests with
// eyes shut, and it winces again when the worry comes back.
class AcheFollowsFace : public Component {
 public:
  Ref<kit::PatientFace> face;
  Ref<HeartBeat_Animationn> throb;

  // Cured, it beats red and smiling from then on, whatever her face does.
  void Cure() {
    cured_ = true;
    throb->ChestSprtie1 = kHeartGlad;
    throb->ChestSprtie2 = kHeartGladBeat;
    node().image().picture = kHeartGlad;
  }

 private:
  void OnLateUpdate() override {
    if (cured_) return;
    const kit::Mood mood = face->ShownMood();
    const bool easy = mood == kit::Mood::Calm || mood == kit::Mood::Happy;
    if (easy == eased_) return;
    eased_ = easy;
    throb->ChestSprtie1 = easy ? kAcheCalm : kAcheRest;
    throb->ChestSprtie2 = easy ? kAcheCalm : kAcheThrob;
    node().image().picture = throb->ChestSprtie1;
  }

  bool eased_ = false;
  bool cured_ = false;
};

Node& AddAche(Node& canvas, kit::PatientFace& face) {
  Node& ache = canvas.Sprite("Ache", kAcheRest).At(kChest);
  auto& throb = ache.Add<HeartBeat_Animationn>();
  throb.ChestSprtie1 = kAcheRest;
  throb.ChestSprtie2 = kAcheThrob;
  auto& follows = ache.Add<AcheFollowsFace>();
  follows.face = face;
  follows.throb = throb;
  return ache;
}

// She leans in over the bed to say what the matter is, and goes when the work begins.
void AddNurse(Node& canvas, SP_Manager& manager) {
  const NurseNote note = AddNurseNote(canvas, 456);
  auto& story = canvas.Add<NurseStory>();
  story._manager = manager;
  story._description = {"This heart hurts!\nLet's do a check-up.",
                        "An artery is too narrow.\nLet's open it up!",
                        "A little prick, a gown,\nand in goes the stent!"};
  story._descriptionText = note.words;
  story._descriptionPopup_Potion = note.slideIn;
  story._descriptionPopup_Scale = note.shrinkAway;
  manager.onStarted.Add(story, &NurseStory::ShowDescription);
  manager.onToolPickedUp.Add(story, &NurseStory::HideDiscription);
}

shell::LevelCompletePopup& AddEnding(Node& canvas, int patient) {
  shell::LevelCompletePopup& popup = AddLevelComplete(canvas, patient);
  auto& wayOut = canvas.Add<CheckUpExit>();
  wayOut.Loading = popup.Loading;
  popup.onDone.Add(wayOut, &CheckUpExit::DoneClick);
  popup.onHome.Add(wayOut, &CheckUpExit::DoneClick);
  return popup;
}

}  // namespace

CheckUpRoom BuildCheckUpRoom(Scene& scene, int patient) {
  Node& canvas = ClinicCanvas(scene);
  kit::Ward(canvas);
  kit::PatientFace& face = AddPatient(canvas, patient);
  Node& ache = AddAche(canvas, face);
  Node& onPatient = canvas.Child("OnPatient");
  Node& machines = canvas.Child("Machines");

  auto& manager = canvas.Add<SP_Manager>();
  manager.hints.resize(kRings);
  // Relief, not a laugh: the heart on her shirt is still poorly.
  manager.onStepDone.Add(face, &kit::PatientFace::React, kit::Mood::Calm, 1.2f);
  AddToolTray(canvas, manager, kHolders);
  manager.Hand_motion = kit::HintHand(canvas, "SecondHand").Hidden();
  manager.Hand_motion->Add<PositionTweener>(
      Vec3(), Vec3(), TweenerOptions{.loop = Loop::Restart, .enabled = false});
  AddNurse(canvas, manager);
  AddProgressBar(canvas);
  AddSlowdownWarning(canvas);
  AddLevelHud(canvas);
  Node& popups = canvas.Child("Popups");
  shell::LevelCompletePopup& levelComplete = AddEnding(canvas, patient);
  shell::AddExitPopup(canvas);
  return {patient, face, ache, onPatient, machines, popups, manager, levelComplete};
}

void AddRing(const CheckUpRoom& room, int index, Vec2 place, float radius) {
  Node& ring = kit::TargetRing(room.onPatient, fmt::format("Ring{}", index), radius);
  ring.Add<shell::DragHintRect>();
  room.manager.hints.at(index) = ring.At(place).Hidden();
}

Node& AddTapHint(Node& tapped, std::string name) {
  tapped.Add<shell::TapHintScriptRect>();
  return kit::HintHand(tapped, std::move(name)).Add<shell::TapHintScript>().node();
}

void CureOn(Event& event, const CheckUpRoom& room) {
  event.Add(room.face, &kit::PatientFace::SetMood, kit::Mood::Happy);
  event.Add(room.ache.Require<AcheFollowsFace>(), &AcheFollowsFace::Cure);
}

void WinceOn(Event& event, const CheckUpRoom& room) {
  event.Add(room.face, &kit::PatientFace::React, kit::Mood::Ouch, 1.f);
}

// Where the tool's working end will sit, as a soft light: a faint copy of the tool there reads
// as an after-image of the one in the hand.
Node& AddGhost(Node& target, const ToolLook& look, Landing landing) {
  Node& ghost = target.Child("Ghost").At(landing.position).Turned(landing.degrees).Hidden();
  kit::Glow(ghost, 90).At(look.tip);
  return ghost;
}

}  // namespace heart
