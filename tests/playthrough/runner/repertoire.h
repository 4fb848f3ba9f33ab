#pragma once

#include "runner/fumbler.h"
#include "runner/stage.h"

namespace playthrough {

// Every level that has a script, variants too, in the order of the campaign.
std::vector<const Level*> Levels();
// Every script by name: the levels', the free ones and the campaign.
std::vector<Journey> Journeys();
// What all the clinics and games of the hub cost together.
int PriceOfEverything();
// The road of a level's script, up to the level's first frame.
std::optional<Journey> RoadTo(const std::string& levelName);

// The levels' scripts tell the stage when the level proper begins and ends.
inline Stage* currentStage = nullptr;
// The clumsy player's slips, if it is fumbling.
inline Fumbler* currentFumbler = nullptr;

}  // namespace playthrough
