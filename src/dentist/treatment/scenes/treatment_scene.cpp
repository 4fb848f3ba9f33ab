/*
 * Builds the canvas, the room and the stations of the current level alone, though the manager is
 * given the tool ranges and complaints of all seven levels. The room must come before the
 * stations, which put their tools and targets into its layers. The level overlays are added last,
 * and both the cure and the opening of the closing popup set the patient's face to happy.
 */
#include "dentist/treatment/scenes/treatment_scene.h"

#include "dentist/common/scenes/overlays.h"
#include "dentist/treatment/scenes/stations.h"
#include "kit/kit.h"

namespace dentist {
namespace {

// The range is half open: {5, 7} means tools 5 and 6, and the next level begins at 7.
struct Treatment {
  void (*addStations)(const TreatmentRoom&);
  int firstTool, endTool;
  const char* description;
};

constexpr std::array<Treatment, 7> kTreatments{{
    {AddGumLevel, 1, 2, "My gum is so sore!"},
    {AddDecayLevel, 2, 5, "I ate too many sweets!"},
    {AddStainLevel, 5, 7, "My teeth are all stained!"},
    {AddSwellingLevel, 7, 9, "My gums are swollen!"},
    {AddGermLevel, 9, 11, "Something tickles my tongue!"},
    {AddBracesLevel, 11, 13, "My teeth are crooked!"},
    {AddTartarLevel, 13, 14, "My teeth feel so rough!"},
}};

// The patient's complaint springs up between the corner buttons, and goes again.
Text& AddComplaint(Node& parent) {
  Node& bubble = parent.Sprite("Complaint", "dentist/mouth/complaint").At(0, 494);
  // Nothing shows for half a second; the bubble is at full size by 0.9, holds until 5 and is gone
  // at 5.3.
  bubble.Add<KeyframeAnimation>(Keyframes{.scale = {{0, Uniform(0)},
                                                    {0.5f, Uniform(0)},
                                                    {0.9f, Uniform(1), Ease::OutBack},
                                                    {5, Uniform(1)},
                                                    {5.3f, Uniform(0), Ease::InBack}}},
                                Loop::Once);
  return kit::Speech(bubble, "", 31, {400, 66}, kit::kPanelInk);
}

}  // namespace

void BuildTreatment(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  const TreatmentRoom room = AddTreatmentRoom(canvas);
  GameplayMainManager& manager = room.manager;
  for (const Treatment& treatment : kTreatments) {
    manager.levelsStartIndexes.push_back(treatment.firstTool);
    manager.levelsEndIndexes.push_back(treatment.endTool);
    manager._descriptions.push_back(treatment.description);
  }
  manager._startingDescription = AddComplaint(room.hints);
  manager.BigTooth = room.mouth.upperTeeth[kBigTooth]->image();

  AddFreeTools(room);
  // The level index is the row in kTreatments, so 2 adds the stain level; at() throws for an index
  // outside 0 to 6.
  kTreatments.at(GameplayMainManager::currentLevelIndex).addStations(room);

  manager._completePopUp = AddLevelOverlays(canvas);
  manager.onCured.Add(room.mouth.face, &PatientMood::SetMood, kit::Mood::Happy);
  manager._completePopUp->onOpen.Add(room.mouth.face, &PatientMood::SetMood, kit::Mood::Happy);
}

}  // namespace dentist
