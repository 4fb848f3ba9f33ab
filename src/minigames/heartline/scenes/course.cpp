#include "minigames/heartline/scenes/course.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "minigames/heartline/scenes/pictures.h"

namespace heartline {
namespace {

constexpr float kWallTile = 4;    // units between one wall tile and the next
constexpr float kWallDepth = 10;  // as deep as a camera's half height and more
constexpr float kStalkLength = 650 * kArtScale;
// A germ's head as drawn, in picture units: a ball with eight bumps round it, so that a heart seen
// touching a germ, on a bump or between two, has touched it and no other.
constexpr float kGermBall = 38.75f;
constexpr float kGermBumpsAt = 46;
constexpr float kGermBump = 11.5f;
constexpr float kStalkWidth = 0.4f;

enum class Side { Floor, Ceiling };

// Where the germ's head is: a floor germ's top, a ceiling germ's bottom; and whether it is of the
// level's first or second colour.
struct Germ {
  float x;
  float y;
  Side side;
  bool second = false;
};

Node& WallTiles(Node& parent, Side side, float from, float length) {
  const bool floor = side == Side::Floor;
  const float surface = floor ? kFloorTop : kCeilingBottom;
  Node& wall = parent.Child(floor ? "Floor" : "Ceiling");
  for (float x = from; x < from + length; x += kWallTile) {
    wall.Sprite("Tile", pictures::kWall)
        .At({x, surface, 0})
        .Scaled(kArtScale, floor ? kArtScale : -kArtScale);
  }
  return wall;
}

// The wall is touched where its wavy edge is drawn, a little into the vein, so that the heart stops
// on the wall and not sunk into it.
constexpr float kWallReach = 0.2f;

void Wall(Node& chunk, Side side, float length) {
  Node& wall = WallTiles(chunk, side, 0, length);
  const bool floor = side == Side::Floor;
  const float surface = floor ? kFloorTop : kCeilingBottom;
  const float depth = kWallDepth + kWallReach;
  const float middle = surface + (floor ? kWallReach - depth / 2 : depth / 2 - kWallReach);
  wall.Child("Edge").At(length / 2, middle).BoxTrigger({length, depth});
}

void AddGerm(Node& chunk, const Germ& germ, GermColours colours) {
  const char* kind = germ.second ? colours.second : colours.first;
  const bool floor = germ.side == Side::Floor;
  Node& obstacle = chunk.Child(floor ? "FloorGerm" : "CeilingGerm").At(germ.x, germ.y);
  // The stalk runs from the head into the wall, which hides its end.
  const float wall = floor ? kFloorTop : kCeilingBottom;
  const float reach = std::abs(germ.y - wall) + 0.5f;
  obstacle.Sprite("Stalk", pictures::kStalk).Scaled(kArtScale, floor ? kArtScale : -kArtScale);
  obstacle.Child("StalkEdge")
      .At(0, floor ? -reach / 2 : reach / 2)
      .BoxTrigger({kStalkWidth, reach});
  Node& head = obstacle.Sprite("Head", pictures::Germ(kind)).Scaled(kArtScale);
  head.CircleTrigger(kGermBall);
  for (int bump = 0; bump < 8; ++bump) {
    const float turn = static_cast<float>(bump) * std::numbers::pi_v<float> / 4;
    head.CircleTrigger(kGermBump, {kGermBumpsAt * std::cos(turn), kGermBumpsAt * std::sin(turn)});
  }
  // A hanging germ's stalk grows out of a root under a lump of the top wall, kept on the wall's
  // lower edge; a floor germ's from a mound whose foot the floor's edge hides.
  if (floor) {
    obstacle.Sprite("StalkMound", pictures::kStalkMound)
        .At(0, wall - germ.y - 0.05f)
        .Scaled(kArtScale);
  } else {
    obstacle.Sprite("StalkRoot", pictures::kStalkRoot)
        .At(0, wall - germ.y)
        .Scaled(1.25f * kArtScale);
  }
}

Node& Chunk(Node& parent, std::string name, float length, GermColours colours,
            const std::vector<Germ>& germs) {
  Node& chunk = parent.Child(std::move(name));
  for (const Germ& germ : germs) AddGerm(chunk, germ, colours);
  Wall(chunk, Side::Floor, length);
  Wall(chunk, Side::Ceiling, length);
  chunk.Add<ChallengeInfo>().endPos = chunk.Child("End").At(length, 0);
  return chunk;
}

// Which of a row of three levels this is.
std::size_t InRowOfThree(int level) { return static_cast<std::size_t>(std::max(level - 1, 0)) % 3; }

// A piece of course as data: its name, its length and its germs.
struct Layout {
  const char* name;
  float length;
  std::vector<Germ> germs;
};

// Each level of a row of three has a course of its own, so that a new level is seen to be new and
// not only in new colours: where its first germs stand, and the pieces it is made of after them.
// The first piece stands from -8 to 8, its first germs a second and more ahead of the heart and
// out of sight beside the start card until the heart sets off.
const std::array<Layout, 3> kFirstChunks{{
    {"FirstChunk", 16, {{14, -3.5f, Side::Floor}}},
    // The second level's first germ hangs high, clear of the heart's first tap up from the start.
    {"FirstChunk", 16, {{14.5f, 4.5f, Side::Ceiling}}},
    {"FirstChunk", 16, {{14.5f, -4.5f, Side::Floor}, {14.5f, 2.5f, Side::Ceiling, true}}},
}};

const std::array<std::vector<Layout>, 3> kPieces{{
    {
        {"Gate", 12, {{6, -3, Side::Floor}, {6, 3, Side::Ceiling, true}}},
        {"LowThenHigh", 16, {{4, 0, Side::Floor, true}, {12, 0, Side::Ceiling}}},
        {"HighThenLow", 16, {{4, 0, Side::Ceiling}, {12, 0, Side::Floor, true}}},
        {"TwoGates",
         16,
         {{4, -1.5f, Side::Floor},
          {4, 4, Side::Ceiling, true},
          {12, -4.25f, Side::Floor, true},
          {12, 1.25f, Side::Ceiling}}},
    },
    {
        {"Zigzag", 16, {{3, -3, Side::Floor}, {8, 3, Side::Ceiling, true}, {13, -3, Side::Floor}}},
        {"Arch", 16, {{6, 1, Side::Ceiling}, {13, -3, Side::Floor, true}}},
        {"Squeeze", 12, {{6, -3, Side::Floor, true}, {6, 3, Side::Ceiling}}},
        {"Hill", 12, {{6, -1.5f, Side::Floor}}},
    },
    {
        {"HighGate", 12, {{6, -1.5f, Side::Floor}, {6, 4, Side::Ceiling, true}}},
        {"LowGate", 12, {{6, -4.25f, Side::Floor, true}, {6, 1.25f, Side::Ceiling}}},
        {"Pair",
         16,
         {{4, -2.5f, Side::Floor}, {8, -2.5f, Side::Floor, true}, {14, 2, Side::Ceiling}}},
        {"Dive", 16, {{5, -0.5f, Side::Ceiling, true}, {12, -4, Side::Floor}}},
    },
}};

Node& Build(Node& parent, const Layout& layout, GermColours colours) {
  return Chunk(parent, layout.name, layout.length, colours, layout.germs);
}

}  // namespace

GermColours GermColoursOf(int level) {
  static constexpr std::array<GermColours, 3> kPairs{
      {{"green", "orange"}, {"teal", "yellow"}, {"orange", "teal"}}};
  return kPairs[InRowOfThree(level)];
}

void VeinWalls(Node& parent, float from, float length) {
  WallTiles(parent, Side::Floor, from, length);
  WallTiles(parent, Side::Ceiling, from, length);
}

Node& FirstChunk(Node& parent, int level) {
  Node& chunk = Build(parent, kFirstChunks[InRowOfThree(level)], GermColoursOf(level));
  chunk.At(-8, 0);
  return chunk;
}

std::vector<ChunkTemplate> ChunkTemplates(int level) {
  std::vector<ChunkTemplate> templates;
  const GermColours colours = GermColoursOf(level);
  for (const Layout& layout : kPieces[InRowOfThree(level)]) {
    templates.emplace_back(
        [&layout, colours](Node& parent) -> Node& { return Build(parent, layout, colours); });
  }
  return templates;
}

}  // namespace heartline
