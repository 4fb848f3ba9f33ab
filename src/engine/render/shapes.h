#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/mesh.h"

namespace engine {

// Meshes made in code, centred on the origin, in one colour each.
namespace shapes {

// How finely the shapes are made unless told otherwise.
inline constexpr int kRoundingSteps = 3, kLatheSides = 24, kRoundSides = 18, kSphereRings = 10,
                     kCapsuleRings = 4, kTubeSides = 32;

Mesh Box(Vec3 size, Color color);
// Its edges and corners rounded to `radius`, at most half its smallest side.
Mesh RoundedBox(Vec3 size, float radius, Color color, int steps = kRoundingSteps);
// Upright along y.
Mesh Cylinder(float radius, float height, Color color, int sides = kLatheSides);
// Its tip at the top.
Mesh Cone(float radius, float height, Color color, int sides = kLatheSides);
Mesh Sphere(float radius, Color color, int rings = kSphereRings, int sides = kRoundSides);
// `height` from end to end, upright along y.
Mesh Capsule(float radius, float height, Color color, int rings = kCapsuleRings,
             int sides = kRoundSides);
// A thick ring round the z axis, `length` long, or the part of one from `fromDegrees` to
// `toDegrees` (anticlockwise from +x, seen looking along +z). One only ever seen from within can
// leave its outer wall out, one only ever seen from its -z side its flat end facing +z, and an arc
// whose ends meet other arcs of the same wall, so that no camera can see them, its ends.
Mesh Tube(float outerRadius, float innerRadius, float length, Color color, float fromDegrees = 0,
          float toDegrees = 360, int sides = kTubeSides, bool outside = true, bool farEnd = true,
          bool arcEnds = true);
// A flat ring in the plane at height `y`, facing up and seen only from above: a disc when `inner`
// is 0.
Mesh FlatRing(float outer, float inner, float y, int steps, Color color);

// Adds the triangle wound to face the way its corners' normals point, and leaves out one of no
// area, as at the pole of a sphere: for pieces made by hand.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

}  // namespace shapes

// One piece of a model, described as data: a toy is a handful of these.
struct ModelPart {
  enum class Shape { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Tube };

  Shape shape;
  // The extent along x, y and z. Round shapes are stretched to it; a tube's axis is z.
  Vec3 size;
  Color color;
  Vec3 position = {};
  Vec3 rotation = {};                      // Euler angles in degrees, as a node's
  float rounding = 0;                      // a rounded box's radius
  float hole = 0.7f;                       // a tube's inner radius as a share of its outer one
  float fromDegrees = 0, toDegrees = 360;  // a tube's arc
  bool outside = true;                     // a tube's outer wall
  bool farEnd = true;                      // a tube's flat end facing +z
  bool arcEnds = true;                     // a tube arc's flat ends across its wall
  bool outlined = true;                    // rimmed when the model is built with an outline
};

// The parts in one mesh, drawn at once, each in its own colour. Round parts much smaller than the
// largest are made more coarsely, and the mesh has a plainer copy for when it shows small.
// With an `outline` width, each outlined part but a tube is rimmed, where it stands out from what
// lies behind it by more than a few widths, in a darker tone of its own colour and unlit, as a
// drawn toy is: the part grown by the width and turned inside out, so that only its far side
// draws, a little further back, and the part itself hides the rest.
// With `eyes`, in the model's own units, each copy keeps a copy of its own without what its parts
// hide from every eye within that box (Mesh::viewedFrom).
std::shared_ptr<const Mesh> BuildModel(std::span<const ModelPart> parts, float outline = 0,
                                       const std::optional<Box3>& eyes = {});

// The rim of a convex piece made by hand, such as a cut gem's facets, as BuildModel rims its parts:
// each corner moved `width` away from `middle`, in `tone`, turned inside out and drawn behind.
Mesh RimOf(const Mesh& convex, Vec3 middle, float width, Color tone);

// The darker tone of `fill` that outlines it: deeper as well as darker, never black but for black.
Color OutlineTone(Color fill);

}  // namespace engine
