#pragma once

#include "heart/transplant/scenes/operating_room.h"

// A station is one step of an operation: a tool in its holder, its targets and their hints. Targets
// that are added later are drawn over those added before.
namespace heart {

// The incision.
void AddAnaesthetic(const OperatingRoom& room, int holder);
// The marker, the scalpel and the tissue, in three holders from `firstHolder`.
void AddIncision(const OperatingRoom& room, int firstHolder);

// The ribs. The clips and the cutter take two holders.
void AddRibRemoval(const OperatingRoom& room, int firstHolder);
void AddSpreader(const OperatingRoom& room, int holder);
void AddOpenSpreader(const OperatingRoom& room);

// The organs.
void AddOrganTongs(const OperatingRoom& room, int holder, int firstTurn);
void AddScissors(const OperatingRoom& room, int holder);
void AddHeartTongs(const OperatingRoom& room, int holder);
void AddHeartMachine(const OperatingRoom& room);
// With the rib cage, ready to be brought back.
void AddHandTrayWithRibs(const OperatingRoom& room);

// Sewing up.
void AddVeinNeedle(const OperatingRoom& room, int holder);
void AddCutNeedle(const OperatingRoom& room, int holder);
// The medicine and the bandages, in two holders.
void AddDressing(const OperatingRoom& room, int firstHolder);

}  // namespace heart
