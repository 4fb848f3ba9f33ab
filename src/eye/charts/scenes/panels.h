#pragma once

#include "eye/charts/game_play3_manager.h"
#include "eye/charts/star_row.h"

namespace eye {

// Each adds one test, hidden, with a patient of its own, and connects it to the manager.
void AddNumberPanel(Node& canvas, GamePlay3Manager& manager);
void AddLetterPanel(Node& canvas, GamePlay3Manager& manager);
void AddWirePanel(Node& canvas, GamePlay3Manager& manager);

StarRow& AddStarRow(Node& parent, int count, float y);

}  // namespace eye
