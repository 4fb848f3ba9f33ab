#pragma once

#include "script/script.h"

namespace playthrough {

const Clinic& DentistClinic();

}  // namespace playthrough
