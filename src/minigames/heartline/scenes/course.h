#pragma once

#include "minigames/heartline/challenge_generator.h"

namespace heartline {

// The vein runs between its floor and its ceiling, which are as deadly as the germs.
inline constexpr float kFloorTop = -7;
inline constexpr float kCeilingBottom = 7;
// World units are 72 picture units.
inline constexpr float kArtScale = 1.f / 72;

// The two kinds of germ a level's course is made of: each level in a row of three has its own
// pair of colours, so that a new level is seen to be new.
struct GermColours {
  const char* first = "green";
  const char* second = "orange";
};
GermColours GermColoursOf(int level);

// Walls that touch nothing, along x from `from`: they stand behind the chunks' walls, and show
// when the chunks go at the end of a won level.
void VeinWalls(Node& parent, float from, float length);
// The chunk that stands in the scene from the start of the level, under `parent` from x = -8 to 8.
Node& FirstChunk(Node& parent, int level = 1);
// The chunks that the generator picks from in the level, each at least 12 long.
std::vector<ChunkTemplate> ChunkTemplates(int level = 1);

}  // namespace heartline
