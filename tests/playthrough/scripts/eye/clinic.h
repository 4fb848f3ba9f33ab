/*
 * Gives the eye levels the one description of their clinic.
 */
#pragma once

#include "script/script.h"

namespace playthrough {

const Clinic& EyeClinic();

}  // namespace playthrough
