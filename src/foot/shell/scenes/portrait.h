#pragma once

#include "kit/kit.h"

namespace foot {

// A gold frame in which the patient is seen from head to chest. Put patients in the returned
// window with PatientInFrame; the rim is drawn over them. Sized for a 720-wide screen.
Node& AddPortraitFrame(Node& parent);
// A whole child in the frame's window, with a PatientFace on the node.
Node& PatientInFrame(Node& window, int kitPatient, kit::Mood mood = kit::Mood::Worried);

}  // namespace foot
