#include "engine/render/shapes.h"

#include <algorithm>
#include <array>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/hidden_from.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * glm::pi<float>();
// How much darker and deeper an outline is than its fill: darker than the fill's own shaded side
// on a lit toy, so that a rim never reads as a light fringe.
constexpr float kOutlineDarkness = 0.58f, kOutlineDepth = 1.3f;
// How far behind its place a rim is drawn, by the outline's width; a rim's normal says so, and
// must stay shorter than a half (platform::SolidVertex).
constexpr float kRimPushedBack = 2.5f, kMostPushedBack = 0.45f;

Vec3 PositionOf(const Mesh& mesh, std::uint32_t index) {
  const auto& v = mesh.vertices[index];
  return {v.x, v.y, v.z};
}

void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  shapes::AddFacing(mesh, a, b, c);
  shapes::AddFacing(mesh, a, c, d);
}

// A point of a profile turned about the y axis: its distance from the axis, its height, and its
// normal in the same two terms.
struct ProfilePoint {
  float radius, y, normalOut, normalUp;
};

// Turns each run of the profile about the y axis; the runs are not joined to each other.
Mesh Lathe(std::initializer_list<std::vector<ProfilePoint>> runs, Color color, int sides) {
  Mesh mesh;
  sides = std::max(sides, 3);
  for (const std::vector<ProfilePoint>& run : runs) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const ProfilePoint& point : run) {
      for (int side = 0; side <= sides; ++side) {
        const float angle = kTurn * side / sides;
        const Vec3 out(std::cos(angle), 0, std::sin(angle));
        mesh.AddVertex(out * point.radius + Vec3(0, point.y, 0),
                       glm::normalize(out * point.normalOut + Vec3(0, point.normalUp, 0)), color);
      }
    }
    const auto at = [&](std::size_t ring, int side) {
      return first + static_cast<std::uint32_t>(ring * (sides + 1) + side);
    };
    for (std::size_t ring = 0; ring + 1 < run.size(); ++ring) {
      for (int side = 0; side < sides; ++side) {
        AddQuad(mesh, at(ring, side), at(ring, side + 1), at(ring + 1, side + 1),
                at(ring + 1, side));
      }
    }
  }
  return mesh;
}

// A quarter circle of the profile round a centre, from pointing along `from` to along `to`.
void AddArc(std::vector<ProfilePoint>& run, float radius, Vec2 centre, float from, float to,
            int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = from + (to - from) * i / steps;
    const Vec2 out(std::cos(angle), std::sin(angle));
    // The poles lie on the axis exactly, so that the triangles that meet there are seen to have
    // no area and left out.
    const float fromAxis = centre.x + out.x * radius;
    run.push_back(
        {std::abs(fromAxis) < 1e-5f ? 0 : fromAxis, centre.y + out.y * radius, out.x, out.y});
  }
}

// Where a rounded box's grid lines lie along one side: close together round the edges.
std::vector<float> RoundedSteps(float half, float radius, int steps) {
  if (radius <= 0 || steps <= 0) return {-half, half};
  std::vector<float> at;
  for (int i = 0; i <= steps; ++i) {
    at.push_back(-(half - radius) - radius * std::cos(glm::half_pi<float>() * i / steps));
  }
  for (int i = steps; i >= 0; --i) at.push_back(-at[i]);
  return at;
}

}  // namespace

namespace shapes {

void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 pa = PositionOf(mesh, a);
  const glm::vec3 across = glm::cross(PositionOf(mesh, b) - pa, PositionOf(mesh, c) - pa);
  if (IsSliver(pa, PositionOf(mesh, b), PositionOf(mesh, c), 1e-4f)) return;
  glm::vec3 normal(0);
  for (const std::uint32_t i : {a, b, c}) {
    normal += glm::vec3(mesh.vertices[i].nx, mesh.vertices[i].ny, mesh.vertices[i].nz);
  }
  glm::dot(across, normal) >= 0 ? mesh.AddTriangle(a, b, c) : mesh.AddTriangle(a, c, b);
}

Mesh FlatRing(float outer, float inner, float y, int steps, Color color) {
  Mesh mesh;
  const Vec3 up{0, 1, 0};
  const auto at = [&](float radius, int i) {
    const float angle = kTurn * static_cast<float>(i) / static_cast<float>(steps);
    return mesh.AddVertex(Vec3{std::cos(angle) * radius, y, std::sin(angle) * radius}, up, color);
  };
  const std::uint32_t middle = inner > 0 ? 0 : mesh.AddVertex({0, y, 0}, up, color);
  for (int i = 0; i < steps; ++i) {
    const std::uint32_t a = at(outer, i), b = at(outer, i + 1);
    if (inner > 0) {
      const std::uint32_t c = at(inner, i + 1), d = at(inner, i);
      AddFacing(mesh, a, b, c);
      AddFacing(mesh, a, c, d);
    } else {
      AddFacing(mesh, middle, a, b);
    }
  }
  mesh.JoinEqualCorners();
  return mesh;
}

Mesh Box(Vec3 size, Color color) { return RoundedBox(size, 0, color, 1); }

Mesh RoundedBox(Vec3 size, float radius, Color color, int steps) {
  const Vec3 half = size / 2.f;
  radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - Uniform(radius);
  Mesh mesh;
  // Each face is a grid laid on the box, its points then pulled round the edges.
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const std::vector<float> us = RoundedSteps(half[u], radius, radius > 0 ? steps : 0);
    const std::vector<float> vs = RoundedSteps(half[v], radius, radius > 0 ? steps : 0);
    for (const float side : {-1.f, 1.f}) {
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      for (const float a : us) {
        for (const float b : vs) {
          glm::vec3 point(0);
          point[axis] = side * half[axis];
          point[u] = a;
          point[v] = b;
          const glm::vec3 core = glm::clamp(point, -glm::vec3(inner), glm::vec3(inner));
          glm::vec3 normal(0);
          normal[axis] = side;
          if (radius > 0) normal = glm::normalize(point - core);
          mesh.AddVertex(core + normal * radius, normal, color);
        }
      }
      const auto at = [&](std::size_t i, std::size_t j) {
        return first + static_cast<std::uint32_t>(i * vs.size() + j);
      };
      for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
          AddQuad(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
      }
    }
  }
  return mesh;
}

Mesh Cylinder(float radius, float height, Color color, int sides) {
  const float top = height / 2;
  return Lathe({{{0, -top, 0, -1}, {radius, -top, 0, -1}},
                {{radius, -top, 1, 0}, {radius, top, 1, 0}},
                {{radius, top, 0, 1}, {0, top, 0, 1}}},
               color, sides);
}

Mesh Cone(float radius, float height, Color color, int sides) {
  const float top = height / 2;
  const Vec2 slope = glm::normalize(Vec2(height, radius));
  return Lathe({{{0, -top, 0, -1}, {radius, -top, 0, -1}},
                {{radius, -top, slope.x, slope.y}, {0, top, slope.x, slope.y}}},
               color, sides);
}

Mesh Sphere(float radius, Color color, int rings, int sides) {
  std::vector<ProfilePoint> run;
  AddArc(run, radius, {0, 0}, -glm::half_pi<float>(), glm::half_pi<float>(), std::max(rings, 2));
  return Lathe({run}, color, sides);
}

Mesh Capsule(float radius, float height, Color color, int rings, int sides) {
  const float straight = std::max(height / 2 - radius, 0.f);
  std::vector<ProfilePoint> run;
  AddArc(run, radius, {0, -straight}, -glm::half_pi<float>(), 0, std::max(rings, 1));
  AddArc(run, radius, {0, straight}, 0, glm::half_pi<float>(), std::max(rings, 1));
  return Lathe({run}, color, sides);
}

Mesh Tube(float outerRadius, float innerRadius, float length, Color color, float fromDegrees,
          float toDegrees, int sides, bool outside, bool farEnd, bool arcEnds) {
  const float from = glm::radians(fromDegrees), to = glm::radians(toDegrees);
  const bool whole = std::abs(to - from) >= kTurn - 1e-4f;
  const int steps = std::max(1, static_cast<int>(std::ceil(sides * std::abs(to - from) / kTurn)));
  const float front = length / 2;
  Mesh mesh;
  const auto around = [&](float radius, float facing, float z, Vec3 flatNormal) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= steps; ++i) {
      const float angle = from + (to - from) * i / steps;
      const Vec3 out(std::cos(angle), std::sin(angle), 0);
      const Vec3 normal = flatNormal == Vec3() ? Vec3(out * facing) : flatNormal;
      mesh.AddVertex(out * radius + Vec3(0, 0, z), normal, color);
    }
    return first;
  };
  const auto join = [&](std::uint32_t a, std::uint32_t b) {
    for (int i = 0; i < steps; ++i) AddQuad(mesh, a + i, a + i + 1, b + i + 1, b + i);
  };
  if (outside) join(around(outerRadius, 1, -front, {}), around(outerRadius, 1, front, {}));
  join(around(innerRadius, -1, -front, {}), around(innerRadius, -1, front, {}));
  for (const float end : {-1.f, 1.f}) {
    if (end > 0 && !farEnd) continue;
    join(around(outerRadius, 0, end * front, {0, 0, end}),
         around(innerRadius, 0, end * front, {0, 0, end}));
  }
  if (whole || !arcEnds) return mesh;
  for (const float angle : {from, to}) {
    const Vec3 out(std::cos(angle), std::sin(angle), 0);
    const Vec3 normal = Vec3(-out.y, out.x, 0) * (angle == from ? -1.f : 1.f);
    const std::uint32_t a = mesh.AddVertex(out * innerRadius + Vec3(0, 0, -front), normal, color);
    mesh.AddVertex(out * outerRadius + Vec3(0, 0, -front), normal, color);
    mesh.AddVertex(out * outerRadius + Vec3(0, 0, front), normal, color);
    mesh.AddVertex(out * innerRadius + Vec3(0, 0, front), normal, color);
    AddQuad(mesh, a, a + 1, a + 2, a + 3);
  }
  return mesh;
}

}  // namespace shapes

namespace {

constexpr float kPlainerScale = 0.67f;

float LargestSide(Vec3 size) { return std::max({size.x, size.y, size.z}); }

// The width of what a part turns round its axis, or of a rounded box's rounding.
float RoundWidth(const ModelPart& part) {
  using Shape = ModelPart::Shape;
  switch (part.shape) {
    case Shape::Cylinder:
    case Shape::Cone:
    case Shape::Capsule:
    case Shape::Sphere:
      return std::max(part.size.x, part.size.z);
    case Shape::Tube:
      return std::max(part.size.x, part.size.y);
    case Shape::RoundedBox:
      return 2 *
             std::clamp(part.rounding, 0.f, std::min({part.size.x, part.size.y, part.size.z}) / 2);
    case Shape::Box:
      break;
  }
  return LargestSide(part.size);
}

// How finely a round part is made: in full where it is at least half the model's size, more
// coarsely the smaller it is (its outline is shorter), and coarser again in the plainer copy.
// Round its axis a part is as round as its width there: a long thin arm or spindle takes the sides
// of its thickness, not of its length, and a rounded box's edges those of their rounding.
struct Fineness {
  float scale;   // by the part's largest side
  float across;  // by its round width
  bool plain;
  int Of(int full, int fewest) const { return Steps(full, fewest, scale); }
  int Around(int full, int fewest) const { return Steps(full, fewest, across); }
  static int Steps(int full, int fewest, float scale) {
    return std::max(fewest, static_cast<int>(std::lround(static_cast<float>(full) * scale)));
  }
};

// How many steps a round part is made of: its rounding, its sides round the axis, and its rings
// from pole to pole (a capsule's in each end).
struct Facets {
  int rounding = 0, sides = 0, rings = 0;
};

Facets FacetsOf(const ModelPart& part, Fineness fine) {
  using Shape = ModelPart::Shape;
  using namespace shapes;
  switch (part.shape) {
    case Shape::Box:
      return {};
    case Shape::RoundedBox:
      return {.rounding = fine.plain ? 1 : fine.Around(kRoundingSteps, 1)};
    case Shape::Cylinder:
    case Shape::Cone:
      return {.sides = fine.Around(kLatheSides, 8)};
    case Shape::Sphere:
      return {.sides = fine.Around(kRoundSides, 8), .rings = fine.Of(kSphereRings, 4)};
    case Shape::Capsule:
      return {.sides = fine.Around(kRoundSides, 8), .rings = fine.Of(kCapsuleRings, 2)};
    case Shape::Tube:
      return {.sides = fine.Around(kTubeSides, 12)};
  }
  return {};
}

float CapsuleRadius(Vec3 size) { return std::min(size.x, size.z) / 2; }

Mesh PieceOf(const ModelPart& part, Facets facets, Vec3& stretch) {
  using Shape = ModelPart::Shape;
  using namespace shapes;
  stretch = part.size;  // round shapes are made of unit size, then stretched
  switch (part.shape) {
    case Shape::Box:
      stretch = Uniform(1);
      return Box(part.size, part.color);
    case Shape::RoundedBox:
      stretch = Uniform(1);
      return RoundedBox(part.size, part.rounding, part.color, facets.rounding);
    case Shape::Cylinder:
      return Cylinder(0.5f, 1, part.color, facets.sides);
    case Shape::Cone:
      return Cone(0.5f, 1, part.color, facets.sides);
    case Shape::Sphere:
      return Sphere(0.5f, part.color, facets.rings, facets.sides);
    case Shape::Capsule: {
      const float radius = CapsuleRadius(part.size);
      stretch = {part.size.x / 2 / radius, 1, part.size.z / 2 / radius};
      return Capsule(radius, part.size.y, part.color, facets.rings, facets.sides);
    }
    case Shape::Tube:
      return Tube(0.5f, 0.5f * part.hole, 1, part.color, part.fromDegrees, part.toDegrees,
                  facets.sides, part.outside, part.farEnd, part.arcEnds);
  }
  return {};
}

// How far within a round part's curve its polygons may lie: the cosine of half a step.
float ByHalfAStep(float turn, int steps) {
  return std::cos(turn / (2.f * static_cast<float>(std::max(steps, 1))));
}
constexpr float kWellInside = 0.98f;

// Whether a point, in the piece's own units, lies well inside the part's polygons: within its
// curve shrunk by half a step, and a little more. A tube is hollow and hides nothing.
bool Encloses(const ModelPart& part, Facets facets, Vec3 point) {
  using Shape = ModelPart::Shape;
  const glm::vec3 p = glm::abs(glm::vec3(point));
  const float pi = glm::pi<float>();
  const float across = glm::length(glm::vec2(point.x, point.z));
  switch (part.shape) {
    case Shape::Box:
    case Shape::RoundedBox: {
      const glm::vec3 half = glm::vec3(part.size) / 2.f;
      if (glm::any(glm::greaterThanEqual(p, half * kWellInside))) return false;
      const float radius = part.shape == Shape::Box
                               ? 0
                               : std::clamp(part.rounding, 0.f, std::min({half.x, half.y, half.z}));
      if (radius <= 0) return true;
      // The corners are grids pulled onto a ball: take a whole step as the half.
      const float beyondCore = glm::length(glm::max(p - (half - radius), glm::vec3(0)));
      return beyondCore < radius * ByHalfAStep(pi, facets.rounding) * kWellInside;
    }
    case Shape::Cylinder:
      return p.y < 0.5f * kWellInside &&
             across < 0.5f * ByHalfAStep(2 * pi, facets.sides) * kWellInside;
    case Shape::Cone:
      return p.y < 0.5f * kWellInside &&
             across < (0.5f - point.y) * 0.5f * ByHalfAStep(2 * pi, facets.sides) * kWellInside;
    case Shape::Sphere:
      return glm::length(glm::vec3(point)) <
             0.5f * ByHalfAStep(pi, facets.rings) * ByHalfAStep(2 * pi, facets.sides) * kWellInside;
    case Shape::Capsule: {
      const float radius = CapsuleRadius(part.size);
      const float straight = std::max(part.size.y / 2 - radius, 0.f);
      const glm::vec3 fromSpine(point.x, std::max(p.y - straight, 0.f), point.z);
      return glm::length(fromSpine) < radius * ByHalfAStep(pi / 2, facets.rings) *
                                          ByHalfAStep(2 * pi, facets.sides) * kWellInside;
    }
    case Shape::Tube:
      return false;
  }
  return false;
}

// A solid within what Encloses finds, of one of the shapes that PartSolid takes: none for a cone
// or a tube.
std::optional<PartSolid> SolidOf(const ModelPart& part, Facets facets) {
  using Shape = ModelPart::Shape;
  const float pi = glm::pi<float>();
  const float round = ByHalfAStep(2 * pi, facets.sides) * kWellInside;
  switch (part.shape) {
    case Shape::Box:
    case Shape::RoundedBox: {
      const glm::vec3 half = glm::vec3(part.size) / 2.f;
      const float radius = part.shape == Shape::Box
                               ? 0
                               : std::clamp(part.rounding, 0.f, std::min({half.x, half.y, half.z}));
      // A box whose corners lie on the rounded corners' balls, shrunk as Encloses shrinks them.
      const float corner = radius * ByHalfAStep(pi, facets.rounding) * kWellInside / std::sqrt(3.f);
      return PartSolid{.box = true, .half = glm::min(half * kWellInside, half - radius + corner)};
    }
    case Shape::Cylinder: {
      const float radius = std::min(0.5f * round, 0.5f * kWellInside);
      return PartSolid{.spine = 0.5f * kWellInside - radius, .radius = radius};
    }
    case Shape::Sphere:
      return PartSolid{.radius = 0.5f * ByHalfAStep(pi, facets.rings) * round};
    case Shape::Capsule: {
      const float radius = CapsuleRadius(part.size);
      return PartSolid{.spine = std::max(part.size.y / 2 - radius, 0.f),
                       .radius = radius * ByHalfAStep(pi / 2, facets.rings) * round};
    }
    case Shape::Cone:
    case Shape::Tube:
      return std::nullopt;
  }
  return std::nullopt;
}

// One part, placed in the model.
struct PlacedPart {
  const ModelPart* part;
  Facets facets;
  glm::mat4 pose;     // the piece's own units to the model's
  glm::mat4 toPiece;  // and back
  bool Encloses(Vec3 corner) const {
    return engine::Encloses(*part, facets,
                            Vec3(glm::vec3(toPiece * glm::vec4(glm::vec3(corner), 1))));
  }
};

// Appends the triangles of `piece` that some other part does not bury: each of those lies wholly
// within a closed convex part, so that no camera outside the model could ever see it, yet a
// software rasteriser would set up and bin it every frame.
void AppendUnburied(Mesh& model, const Mesh& piece, std::span<const PlacedPart> parts,
                    std::size_t own) {
  model.AppendKept(piece, [&](std::span<const glm::vec3, 3> corners) {
    for (std::size_t other = 0; other < parts.size(); ++other) {
      if (other == own) continue;
      const PlacedPart& by = parts[other];
      if (std::all_of(corners.begin(), corners.end(),
                      [&](glm::vec3 corner) { return by.Encloses(corner); })) {
        return false;
      }
    }
    return true;
  });
}

// The parts that have a solid, as they hide what lies behind them.
std::vector<Occluder> OccludersOf(std::span<const PlacedPart> parts) {
  std::vector<Occluder> occluders;
  for (const PlacedPart& placed : parts) {
    const std::optional<PartSolid> solid = SolidOf(*placed.part, placed.facets);
    if (!solid) continue;
    const glm::mat3 turn(placed.pose);
    const float stretched =
        std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    const float reach = solid->box ? glm::length(solid->half) : solid->spine + solid->radius;
    occluders.push_back({*solid, placed.toPiece, glm::vec3(placed.pose[3]), reach * stretched,
                         glm::length(glm::vec3(placed.part->size)) / 2});
  }
  return occluders;
}

// From the piece's own units, stretched by `stretch`, to the model's.
glm::mat4 PoseOf(const ModelPart& part, Vec3 stretch) {
  const glm::vec3 angles = glm::radians(glm::vec3(part.rotation));
  const glm::mat4 turn = glm::mat4_cast(glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) *
                                        glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                                        glm::angleAxis(angles.z, glm::vec3(0, 0, 1)));
  return glm::scale(glm::translate(glm::mat4(1), glm::vec3(part.position)) * turn,
                    glm::vec3(stretch));
}

// The part grown by `width` on every side (a rounded box's rounding too), in its outline's tone.
ModelPart GrownBy(const ModelPart& part, float width) {
  ModelPart grown = part;
  grown.size = part.size + Uniform(2 * width);
  if (part.shape == ModelPart::Shape::RoundedBox) grown.rounding = part.rounding + width;
  grown.color = OutlineTone(part.color);
  return grown;
}

// Turns every triangle of `piece` inside out.
void TurnInsideOut(Mesh& piece) {
  for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
    std::swap(piece.indices[i + 1], piece.indices[i + 2]);
  }
}

// A rim is drawn in one tone, not shaded as the part it surrounds, and only where the part stands
// out from what lies behind it: not where it meets another part almost flush, as a deck's pieces
// side by side do, whose rims would otherwise poke through as stray lines.
void MarkAsRim(Mesh& rim, float outline) {
  const float pushedBack = std::min(kRimPushedBack * outline, kMostPushedBack);
  for (platform::SolidVertex& v : rim.vertices) v.nx = pushedBack, v.ny = v.nz = 0;
}

std::shared_ptr<Mesh> Build(std::span<const ModelPart> parts, bool plain, float outline,
                            const std::optional<Box3>& eyes) {
  float largest = 0;
  for (const ModelPart& part : parts) largest = std::max(largest, LargestSide(part.size));
  std::vector<PlacedPart> placed;
  std::vector<Mesh> pieces;
  for (const ModelPart& part : parts) {
    const auto scaleOf = [&](float width) {
      const float share = largest > 0 ? width / largest : 1;
      return std::min(1.f, std::sqrt(2 * share)) * (plain ? kPlainerScale : 1.f);
    };
    const Facets facets =
        FacetsOf(part, {scaleOf(LargestSide(part.size)), scaleOf(RoundWidth(part)), plain});
    Vec3 stretch;
    pieces.push_back(PieceOf(part, facets, stretch));
    const glm::mat4 pose = PoseOf(part, stretch);
    placed.push_back({&part, facets, pose, glm::inverse(pose)});
  }
  auto model = std::make_shared<Mesh>();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    Mesh here;
    here.Append(pieces[i], placed[i].pose);
    AppendUnburied(*model, here, placed, i);
  }
  // After every part, so that the rims' hidden pixels fail the depth test rather than being
  // shaded and then covered. A rim buried in another part, as an eye's in a head, is left out.
  for (std::size_t i = 0; outline > 0 && i < placed.size(); ++i) {
    const ModelPart& part = *placed[i].part;
    if (!part.outlined || part.shape == ModelPart::Shape::Tube) continue;
    const ModelPart grown = GrownBy(part, outline);
    Vec3 stretch;
    Mesh rim = PieceOf(grown, placed[i].facets, stretch);
    TurnInsideOut(rim);
    Mesh here;
    here.Append(rim, PoseOf(part, stretch));
    MarkAsRim(here, outline);
    AppendUnburied(*model, here, placed, i);
  }
  model->JoinEqualCorners();
  if (eyes) {
    model->viewedFrom = Mesh::ViewedFrom{*eyes, WithoutHidden(*model, OccludersOf(placed), *eyes)};
  }
  return model;
}

}  // namespace

std::shared_ptr<const Mesh> BuildModel(std::span<const ModelPart> parts, float outline,
                                       const std::optional<Box3>& eyes) {
  std::shared_ptr<Mesh> model = Build(parts, false, outline, eyes);
  model->plainer = Build(parts, true, outline, eyes);
  return model;
}

Mesh RimOf(const Mesh& convex, Vec3 middle, float width, Color tone) {
  Mesh rim = convex;
  for (platform::SolidVertex& v : rim.vertices) {
    const glm::vec3 at(v.x, v.y, v.z), out = at - glm::vec3(middle);
    const float length = glm::length(out);
    const glm::vec3 grown = length > 0 ? at + out * (width / length) : at;
    v.x = grown.x, v.y = grown.y, v.z = grown.z;
  }
  rim.Recolor(tone);
  TurnInsideOut(rim);
  MarkAsRim(rim, width);
  return rim;
}

Color OutlineTone(Color fill) {
  // Each channel keeps its distance below the brightest, a third again, and the whole is darkened.
  const float brightest = std::max({fill.r, fill.g, fill.b});
  const auto toned = [&](float channel) {
    return std::max(0.f, kOutlineDarkness * (brightest - kOutlineDepth * (brightest - channel)));
  };
  return {toned(fill.r), toned(fill.g), toned(fill.b), fill.a};
}

}  // namespace engine
