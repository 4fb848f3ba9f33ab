#include "minigames/hyper/scenes/game_scene.h"

#include "minigames/hyper/camera_shaker.h"
#include "minigames/hyper/care_sound.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

// Camera size 6.4 at 100 pixels to a unit: one texel to a screen pixel.
constexpr float kCameraSize = 6.4f;
constexpr float kCameraZ = -10;

// It gives a little jolt as a splinter comes out.
CameraShaker& MainCamera(Scene& scene) {
  Node& eye = scene.Child("MainCamera").At({0, 0, kCameraZ}).Tagged("MainCamera");
  auto& camera = eye.Add<Camera>();
  camera.size = kCameraSize;
  camera.clearColor = Color::Hex(0xdff4f1);
  auto& shaker = eye.Add<CameraShaker>();
  // A few pixels, well within the room's reach past the screen's edges.
  shaker.bigRadius = 0.07f;
  shaker.smallRadius = 0.02f;
  shaker.bigSpeed = 6;
  shaker.smallSpeed = 14;
  shaker.ShakeTime = 0.3f;
  // The shake leaves the camera where it ends; the rest draws it home.
  eye.Add<CameraRest>().shaker = Ref(shaker);
  return shaker;
}

// The foot's tools stay out of sight while the foam covers a turn of the foot, so that the next
// one comes out with the foot's other side and not from beside the foam; and for a moment after
// the start's cover has gone, so that the before picture shows the foot alone.
class ToolsWaitForTheCover final : public Component {
 public:
  Ref<Node> tools, cover, startCover;
  float afterStart = 0.35f;

 private:
  void OnLateUpdate() override {
    if (startCover->LocalScale().x > 0.01f) {
      sinceStart_ = 0;
    } else {
      sinceStart_ += DeltaTime();
    }
    const bool clear = cover->LocalScale().x < 0.3f && sinceStart_ >= afterStart;
    if (tools->IsSwitchedOn() != clear) tools->SetActive(clear);
  }

  float sinceStart_ = 0;
};

// Draws `marks` on a still picture of the patient, each named `prefix` and its number, so that
// the start's cover can show the same ones. Gives the nodes, in order.
std::vector<Ref<Node>> AddMarks(Node& still, std::string_view prefix,
                                const std::vector<Mark>& marks, bool shown) {
  std::vector<Ref<Node>> nodes;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& mark = marks[i];
    Node& node = still.Sprite(fmt::format("{}{}", prefix, i), mark.art)
                     .At(mark.at.x, mark.at.y)
                     .Scaled(mark.scale.x, mark.scale.y)
                     .Turned(mark.turn);
    if (!shown) node.Hidden();
    nodes.push_back(Ref(node));
  }
  return nodes;
}

// The dish on the bath mat comes with the level, not with the patient card, which would cover it
// in part; and only in a level that puts something in it, so that no empty plate stands about.
// Under the complete panel, which shows the patient in its pictures, neither the dish nor the
// patient is drawn: their dimmed ends below the panel would read as things of their own.
class AfterTheCard final : public Component {
 public:
  Ref<Node> card, dish, panel;
  std::vector<Ref<Node>> patient;

 private:
  void OnLateUpdate() override {
    const LevelFlow* flow = LevelFlow::Running();
    const bool done = panel && panel->IsActive();
    const bool shown = !card->IsActive() && flow && flow->UsesTheDish() && !done;
    if (dish->IsSwitchedOn() != shown) dish->SetActive(shown);
    if (!done) return;
    for (const Ref<Node>& part : patient) {
      if (part && part->IsSwitchedOn()) part->SetActive(false);
    }
  }
};

std::vector<Level_Hyper> DesignedLevels() {
  using enum ToolName;
  return {{{Soap, Water}},
          {{Trimmer, NailCutter}},
          {{NailCutter, Scrubber, Tweezer}},
          {{Glass, Pin}},
          {{Soap, Water, Trimmer, Tweezer, Glass, Pin}}};
}

}  // namespace

void BuildGame(Scene& scene) {
  // One of the five children; the foot and the hand are theirs. Never one of the last two children,
  // so that levels that happen to treat the same thing still come with a new patient.
  static std::array<int, 2> patientsBefore{0, 0};
  std::vector<int> children;
  for (int child = 1; child <= 5; ++child) {
    if (std::ranges::count(patientsBefore, child) == 0) children.push_back(child);
  }
  const int patient = children[RandomInt(0, static_cast<int>(children.size()))];
  patientsBefore = {patient, patientsBefore[0]};
  const auto own = [patient](std::string_view picture) {
    return Art(fmt::format("{}_{}", picture, patient));
  };
  Node& sound = scene.Child("Sound");
  auto& bank = sound.Add<CareSound>();
  bank.music = bank.AddSource("minigames/hyper/music");
  CameraShaker& shaker = MainCamera(scene);

  Node& world = scene.Child("World").Scaled(kArtScale);
  world.Sprite("Backdrop", Art("backdrop")).At({0, 0, 5});
  // Low on the left of the bath mat, for what is clipped and pulled out.
  Node& dish = world.Sprite("Dish", Art("dish")).At({-236, -556, 4}).Hidden();
  Node& fakeFoot = world.Sprite("FakeFoot", own("foot_front"))
                       .At(kPatientPlace.x, kPatientPlace.y)
                       .Scaled(kPatientScale)
                       .Hidden();
  Node& fakeHand = world.Sprite("FakeHand", own("hand"))
                       .At(kHandPlace.x, kHandPlace.y)
                       .Scaled(kPatientScale)
                       .Hidden();

  Node& footGame = world.Child("FootGame").Hidden();
  auto& foot = footGame.Add<GameManager_Hyper>();
  foot.levels = DesignedLevels();
  foot.footFront = own("foot_front");
  foot.footBack = own("foot_back");
  foot.footRenderer = footGame.Sprite("Foot", own("foot_front"))
                          .At(kPatientPlace.x, kPatientPlace.y)
                          .Scaled(kPatientScale)
                          .Hidden();
  foot.fakePicture = fakeFoot;
  // The foot alone in the before and after pictures, from the long toenails down past the hairs
  // of the shin: clear of the frame on the wall, the towel and the tools at rest.
  foot.shotArea = {174, 270, 372, 680};
  const std::vector<Mark> footMarks = BuildFoot(footGame, foot, shaker);
  const std::vector<Ref<Node>> stills = AddMarks(fakeFoot, "FootMark", footMarks, false);
  for (std::size_t i = 0; i < footMarks.size(); ++i) {
    foot.likeness.emplace_back(footMarks[i].tool, stills[i]);
  }

  Node& handGame = world.Child("HandGame").Hidden();
  auto& hand = handGame.Add<ToolsManager>();
  // The hand comes after the designed foot levels, as one more designed level.
  hand.designedLevels = static_cast<int>(foot.levels.size()) + 1;
  hand.hand = handGame.Sprite("Hand", own("hand"))
                  .At(kHandPlace.x, kHandPlace.y)
                  .Scaled(kPatientScale)
                  .Hidden();
  hand.fakePicture = fakeHand;
  // The hand's thumb reaches further left; the right side stops short of the tray, which is up
  // by the time the before picture is taken, and the top holds the long nail's tip.
  hand.shotArea = {152, 293, 352, 643};
  const std::vector<Mark> handMarks = BuildHand(handGame, hand, patient);
  AddMarks(fakeHand, "HandMark", handMarks, true);

  AddGuide(world);

  Node& choice = scene.Child("BodyParts");
  auto& parts = choice.Add<GameManager_BodyParts>();
  parts._footManager = footGame;
  parts._handManager = handGame;

  // From the pause panel, the foot's home is the hub; the hand's starts the game afresh.
  const Action pauseHome = [] {
    if (ToolsManager* hand = ToolsManager::Instance()) return hand->Reload();
    UIController_Hyper::instance->MainMenu();
  };
  auto& ui = BuildScreens(scene, {[] {
                            if (LevelFlow* flow = LevelFlow::Running()) flow->StartLevel();
                          }},
                          pauseHome, patient);
  ui.fakeFoot = fakeFoot;
  auto& afterTheCard = world.Add<AfterTheCard>();
  afterTheCard.card = ui.patientDetailsPanel;
  afterTheCard.dish = dish;
  afterTheCard.panel = ui.completePanel;
  afterTheCard.patient = {foot.footRenderer, hand.hand};
  auto& wait = footGame.Add<ToolsWaitForTheCover>();
  wait.tools = Ref(*footGame.Descendant("Tools"));
  wait.cover = ui.fadePanel_GamePlay;
  wait.startCover = ui.fadePanel;
  AddPatientPortrait(*ui.inGameUIPanel, patient, shaker,
                     foot.tools[static_cast<int>(ToolName::Tweezer)].toolObject->Get<Twizer>());
  AddMarks(*ui.coverPatient, "FootMark", footMarks, false);
  AddMarks(*ui.coverPatient, "HandMark", handMarks, false);
}

}  // namespace hyper
