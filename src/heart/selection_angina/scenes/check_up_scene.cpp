#include "heart/selection_angina/scenes/check_up_scene.h"

#include "heart/common/constans.h"
#include "heart/selection_angina/scenes/stations.h"

// The tools know their own ring and their successor by number, so the numbers here are not free.
namespace heart {
namespace {

// Breath, heartbeat, blood sugar and temperature; then a capsule for the fever.
void AddLevel1(const CheckUpRoom& room) {
  AddOxygenMask(room, 0);
  AddStethoscope(room, 1);
  AddSugarMeter(room, 2);
  AddThermometer(room, 3);
  CureOn(AddCapsule(room, 4).onMedicineWorked, room);
  AddRing(room, 0, kNoseAndMouth, 76);
  AddRing(room, 1, kChest, 66);
  AddRing(room, 2, kMouth);
}

// Electrodes, temperature and blood pressure; then a capsule, and the stent.
void AddLevel2(const CheckUpRoom& room) {
  AddElectrodes(room, 6);
  AddThermometer(room, 2);
  AddCuff(room, 3);
  AddCapsule(room, 4);
  AddCatheter(room, 5);
  AddRing(room, 1, kChest, 124);
  AddRing(room, 2, kUpperArm, 72);
  AddRing(room, 3, kMouth);
  AddRing(room, 5, kForearm);
}

// An injection, the gown, and the stent.
void AddLevel3(const CheckUpRoom& room) {
  AddSyringe(room, 5);
  AddGown(room, 6);
  AddCatheter(room, 7);
  AddRing(room, 4, kUpperArm);
  AddRing(room, 5, kForearm);
}

}  // namespace

void BuildCheckUp(Scene& scene, int patient) {
  const CheckUpRoom room = BuildCheckUpRoom(scene, patient);
  if (Constans::GP_NO == 1) AddLevel1(room);
  if (Constans::GP_NO == 2) AddLevel2(room);
  if (Constans::GP_NO == 3) AddLevel3(room);
}

}  // namespace heart
