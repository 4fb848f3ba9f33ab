#pragma once

// The ready-made pieces of every screen. docs/kit.md is the tour.

#include "kit/bars.h"
#include "kit/buttons.h"
#include "kit/canvas.h"
#include "kit/effects.h"
#include "kit/frames.h"
#include "kit/guide_hand.h"
#include "kit/hints.h"
#include "kit/icons.h"
#include "kit/lettering.h"
#include "kit/level_card.h"
#include "kit/level_complete_panel.h"
#include "kit/loading_panel.h"
#include "kit/motion.h"
#include "kit/palette.h"
#include "kit/patient.h"
#include "kit/patient_face.h"
#include "kit/popup.h"
#include "kit/press_hold.h"
#include "kit/scenery.h"
#include "kit/speech.h"
