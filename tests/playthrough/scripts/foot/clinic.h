/*
 * Gives the foot levels the one description of their clinic.
 */
#pragma once

#include "script/script.h"

namespace playthrough {

const Clinic& FootClinic();

}  // namespace playthrough
