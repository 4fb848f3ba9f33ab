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

}  // namespace

void BuildCheckUp(Scene& scene, int patient) {
  const CheckUpRoom room = BuildCheckUpRoom(scene, patient);
  if (Constans::GP_NO == 1) AddLevel1(room);
}

}  // namespace heart
