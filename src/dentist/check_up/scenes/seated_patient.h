#pragma once

#include "dentist/face/expressions.h"

namespace dentist {

// The child in a bib, with a toothache. The component's node is the middle of the head.
SetExpression& AddSeatedPatient(Node& parent);

}  // namespace dentist
