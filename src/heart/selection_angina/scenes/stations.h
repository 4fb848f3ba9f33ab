#pragma once

#include "heart/selection_angina/scenes/check_up_room.h"
#include "heart/selection_angina/tools/ang_capsule.h"

// A station is one step of a level: a tool in its holder, its target on the patient, and the
// machine or close-up that goes with it.
namespace heart {

void AddOxygenMask(const CheckUpRoom& room, int holder);
void AddStethoscope(const CheckUpRoom& room, int holder);
// Both electrodes, in the one holder.
void AddElectrodes(const CheckUpRoom& room, int holder);
void AddCuff(const CheckUpRoom& room, int holder);
void AddSugarMeter(const CheckUpRoom& room, int holder);
void AddThermometer(const CheckUpRoom& room, int holder);
ANG_capsule& AddCapsule(const CheckUpRoom& room, int holder);
void AddSyringe(const CheckUpRoom& room, int holder);
void AddGown(const CheckUpRoom& room, int holder);
// It cures the patient and ends the level.
void AddCatheter(const CheckUpRoom& room, int holder);

}  // namespace heart
