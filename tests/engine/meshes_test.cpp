#include <cstring>
#include <set>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtx/intersect.hpp>

#include "engine/render/hidden_from.h"
#include "engine_test.h"
#include "support/photographer.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kSky = Color::Hex(0xfff8e8);
constexpr Vec2 kCentre{360, 640};
constexpr Color kOrange = Color::Hex(0xff9a3c);

// An orange ball, and a small blue one just behind it as a camera looking along +z sees them.
std::vector<ModelPart> BallWithOneBehind() {
  return {{.shape = ModelPart::Shape::Sphere, .size = Uniform(1), .color = kOrange},
          {.shape = ModelPart::Shape::Sphere,
           .size = Uniform(0.3f),
           .color = kBlue,
           .position = {0, 0, 0.6f}}};
}

TEST(Shapes, AModelOfEveryKindOfPartCanBeDrawn) {
  using Part = ModelPart;
  for (const Part::Shape shape :
       {Part::Shape::Box, Part::Shape::RoundedBox, Part::Shape::Cylinder, Part::Shape::Cone,
        Part::Shape::Sphere, Part::Shape::Capsule, Part::Shape::Tube}) {
    for (const Vec3 size : {Vec3{1.6f, 1.3f, 1.6f}, Uniform(0.024f), Vec3{3, 0.2f, 1}}) {
      const Part part{.shape = shape, .size = size, .color = kRed, .rounding = 0.01f};
      EXPECT_TRUE(BuildModel(std::span(&part, 1))->Check("part"))
          << static_cast<int>(shape) << " " << size.x << " " << size.y;
    }
  }
}

TEST(Shapes, EveryShapeIsDrawableAndAsLargeAsAsked) {
  const struct {
    const char* name;
    Mesh mesh;
    Vec3 size;
  } cases[] = {
      {"box", shapes::Box({1, 2, 3}, kRed), {1, 2, 3}},
      {"rounded box", shapes::RoundedBox({1, 2, 3}, 0.3f, kRed), {1, 2, 3}},
      {"fully rounded box", shapes::RoundedBox({1, 1, 1}, 0.5f, kRed), {1, 1, 1}},
      {"cylinder", shapes::Cylinder(0.5f, 2, kRed), {1, 2, 1}},
      {"cone", shapes::Cone(0.5f, 2, kRed), {1, 2, 1}},
      {"sphere", shapes::Sphere(1, kRed), {2, 2, 2}},
      {"unit box", shapes::Box(Uniform(1), kRed), {1, 1, 1}},
      {"tiny sphere", shapes::Sphere(0.012f, kRed), {0.024f, 0.024f, 0.024f}},
      {"capsule", shapes::Capsule(0.5f, 3, kRed), {1, 3, 1}},
      {"tube", shapes::Tube(2, 1.5f, 4, kRed), {4, 4, 4}},
      {"tube segment", shapes::Tube(2, 1.5f, 4, kRed, 0, 90), {2, 2, 4}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.mesh.Check(row.name));
    const Box3 bounds = row.mesh.Bounds();
    EXPECT_NEAR(glm::distance(glm::vec3(bounds.max - bounds.min), glm::vec3(row.size)), 0,
                0.05f);  // polygons lie within curves
    // Every triangle faces the way its corners' normals do.
    for (std::size_t i = 0; i < row.mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) {
        const auto& v = row.mesh.vertices[row.mesh.indices[i + k]];
        return glm::vec3(v.x, v.y, v.z);
      };
      const auto& v = row.mesh.vertices[row.mesh.indices[i]];
      const glm::vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      ASSERT_GE(glm::dot(facing, glm::vec3(v.nx, v.ny, v.nz)), -1e-6f) << "triangle " << i / 3;
    }
  }
}

TEST(Shapes, AModelKeepsEachPartsColourAndPlace) {
  const std::vector<ModelPart> parts = {
      {ModelPart::Shape::Box, {1, 1, 1}, kRed},
      {ModelPart::Shape::Sphere, {1, 2, 1}, kBlue, {0, 3, 0}, {90, 0, 0}},
  };
  const auto model = BuildModel(parts);
  EXPECT_TRUE(model->Check("model"));
  const Box3 bounds = model->Bounds();
  EXPECT_NEAR(bounds.max.y, 3.5f, 0.01f);  // the sphere lies on its side, one unit tall
  EXPECT_NEAR(bounds.max.z, 1, 1e-4f);
  EXPECT_EQ(model->vertices.front().color.r, 255);
  EXPECT_EQ(model->vertices.back().color.b, 255);
}

TEST(Shapes, SmallPartsAndThePlainerCopyHaveFewerCornersButTheSameShape) {
  using Part = ModelPart;
  const Part body{Part::Shape::Sphere, Uniform(1), kRed};
  const Part eye{Part::Shape::Sphere, Uniform(0.1f), kBlue, {0, 0, 0.5f}};
  const std::vector<Part> twins{body, {Part::Shape::Sphere, Uniform(1), kBlue, {0, 0, 0.5f}}};
  const std::vector<Part> withEye{body, eye};
  const auto full = BuildModel(twins), small = BuildModel(withEye);
  EXPECT_LT(small->indices.size(), full->indices.size() * 3 / 4);
  for (const auto& model : {full, small}) {
    ASSERT_TRUE(model->plainer);
    EXPECT_TRUE(model->plainer->Check("plainer"));
    EXPECT_LT(model->plainer->indices.size(), model->indices.size() * 2 / 3);
    const Box3 box = model->Bounds(), plain = model->plainer->Bounds();
    EXPECT_NEAR(glm::distance(glm::vec3(box.min), glm::vec3(plain.min)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(glm::vec3(box.max), glm::vec3(plain.max)), 0, 0.05f);
  }
}

// A long thin part is as round as its thickness, and a rounded box's edges as their rounding: an
// arm beside a body, or a box barely rounded, needs far fewer sides than its length would give.
TEST(Shapes, ThinPartsAndSmallRoundingsAreTurnedByTheirWidth) {
  using Part = ModelPart;
  const auto count = [](const std::vector<Part>& parts) {
    return BuildModel(parts)->indices.size() / 3;
  };
  const Part body{Part::Shape::Sphere, Uniform(1), kRed, {-2, 0, 0}};
  const Part arm{Part::Shape::Capsule, {0.1f, 1, 0.1f}, kBlue, {2, 0, 0}};
  const Part thick{Part::Shape::Capsule, {0.6f, 1, 0.6f}, kBlue, {2, 0, 0}};
  EXPECT_LT(count({body, arm}) - count({body}), (count({body, thick}) - count({body})) * 2 / 3);
  const auto rounded = [&](float radius) {
    return count({{Part::Shape::RoundedBox, Uniform(1), kRed, {}, {}, radius}});
  };
  EXPECT_LT(rounded(0.02f), rounded(0.4f) / 3);
  for (const float radius : {0.02f, 0.4f}) {
    const Part box{Part::Shape::RoundedBox, Uniform(1), kRed, {}, {}, radius};
    const auto model = BuildModel(std::span(&box, 1));
    EXPECT_TRUE(model->Check("rounded"));
    EXPECT_NEAR(model->Bounds().max.x, 0.5f, 1e-4f);
  }
}

TEST(Shapes, TrianglesBuriedInsideAnotherPartAreLeftOut) {
  using Part = ModelPart;
  const Part box{Part::Shape::Box, Uniform(2), kRed};
  const auto alone = BuildModel(std::span(&box, 1));
  const auto count = [](const std::vector<Part>& parts) {
    return BuildModel(parts)->indices.size();
  };
  // A ball wholly inside the box can never be seen.
  EXPECT_EQ(count({box, {Part::Shape::Sphere, Uniform(1), kBlue, {0.2f, 0, 0}}}),
            alone->indices.size());
  // A ball half out keeps its outer half, and the box loses nothing it shows.
  const std::vector<Part> poking{box, {Part::Shape::Sphere, Uniform(1), kBlue, {1, 0, 0}}};
  const auto ball = BuildModel(std::span(&poking[1], 1));
  const auto both = BuildModel(poking);
  EXPECT_LT(both->indices.size(), alone->indices.size() + ball->indices.size() * 3 / 4);
  EXPECT_GT(both->indices.size(), alone->indices.size() + ball->indices.size() / 4);
  EXPECT_NEAR(both->Bounds().max.x, 1.5f, 1e-3f);
  EXPECT_TRUE(both->Check("poking"));
  // Parts that only touch, and a hollow tube round a ball, hide nothing.
  EXPECT_EQ(count({box, {Part::Shape::Box, Uniform(2), kBlue, {2, 0, 0}}}),
            alone->indices.size() * 2);
  const std::vector<Part> tubeAndBall{{Part::Shape::Tube, {4, 4, 4}, kRed},
                                      {Part::Shape::Sphere, Uniform(2.6f), kBlue}};
  EXPECT_EQ(count(tubeAndBall), BuildModel(std::span(&tubeAndBall[0], 1))->indices.size() +
                                    BuildModel(std::span(&tubeAndBall[1], 1))->indices.size());
}

// Corners alike in every byte are one corner, so that the driver shades it once; a corner that
// differs in its normal or colour alone stays apart, and every triangle keeps its corners.
TEST(Shapes, CornersAlikeInEveryByteAreJoined) {
  Mesh mesh;
  const Vec3 up{0, 0, -1};
  const auto square = [&](float x, Color colour, Vec3 normal) {
    const std::uint32_t a = mesh.AddVertex({x, 0, 0}, normal, colour);
    const std::uint32_t b = mesh.AddVertex({x, 1, 0}, normal, colour);
    const std::uint32_t c = mesh.AddVertex({x + 1, 1, 0}, normal, colour);
    const std::uint32_t d = mesh.AddVertex({x + 1, 0, 0}, normal, colour);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
  };
  square(0, kRed, up);
  square(1, kRed, up);                          // shares its left edge with the first
  square(2, kBlue, up);                         // meets the second in corners of another colour
  square(3, kBlue, glm::normalize(up + 0.1f));  // and this the third, with another normal
  const Mesh before = mesh;
  mesh.JoinEqualCorners();
  EXPECT_EQ(mesh.vertices.size(), 14u);
  ASSERT_EQ(mesh.indices.size(), before.indices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    const platform::SolidVertex& was = before.vertices[before.indices[i]];
    const platform::SolidVertex& is = mesh.vertices[mesh.indices[i]];
    EXPECT_EQ(std::memcmp(&was, &is, sizeof was), 0) << "corner " << i;
  }
  // A model's seams and poles are joined too: no two of its corners are alike.
  const ModelPart ball{.shape = ModelPart::Shape::Sphere, .size = Uniform(1), .color = kRed};
  const auto model = BuildModel(std::span(&ball, 1));
  for (const auto* built : {model.get(), model->plainer.get()}) {
    std::set<std::string> distinct;
    for (const platform::SolidVertex& v : built->vertices) {
      distinct.insert(std::string(reinterpret_cast<const char*>(&v), sizeof v));
    }
    EXPECT_EQ(distinct.size(), built->vertices.size());
    EXPECT_TRUE(built->Check("ball"));
  }
}

TEST(Shapes, ATubeSeenFromWithinLeavesItsOuterWallOut) {
  const ModelPart lining{.shape = ModelPart::Shape::Tube,
                         .size = {4, 4, 2},
                         .color = kRed,
                         .hole = 0.9f,
                         .outside = false};
  const auto tube = BuildModel(std::span(&lining, 1));
  EXPECT_TRUE(tube->Check("lining"));
  // The inner wall and the ends' rims: no corner faces away from the axis.
  for (const platform::SolidVertex& v : tube->vertices) {
    ASSERT_LE(v.x * v.nx + v.y * v.ny, 1e-4f) << v.x << " " << v.y;
  }
}

TEST(Shapes, ATubeSeenFromItsNearSideLeavesItsFarEndOut) {
  const ModelPart band{.shape = ModelPart::Shape::Tube,
                       .size = {4, 4, 1},
                       .color = kRed,
                       .fromDegrees = 30,
                       .toDegrees = 200,
                       .outside = false,
                       .farEnd = false};
  const auto open = BuildModel(std::span(&band, 1));
  EXPECT_TRUE(open->Check("band"));
  int facingNear = 0;
  for (const platform::SolidVertex& v : open->vertices) {
    ASSERT_LT(v.nz, 0.5f) << v.x << " " << v.y << " " << v.z;
    facingNear += v.nz < -0.5f;
  }
  EXPECT_GT(facingNear, 0);  // the end that is seen stays
}

// Arcs that meet end to end in one wall hide their ends from every camera: without them an arc is
// one quad shorter at each end, and as large.
TEST(Shapes, ATubesArcCanLeaveItsEndsOut) {
  ModelPart arc{.shape = ModelPart::Shape::Tube,
                .size = {4, 4, 1},
                .color = kRed,
                .fromDegrees = 30,
                .toDegrees = 200};
  const auto withEnds = BuildModel(std::span(&arc, 1));
  arc.arcEnds = false;
  const auto without = BuildModel(std::span(&arc, 1));
  EXPECT_TRUE(without->Check("arc"));
  EXPECT_EQ(without->indices.size() + 4 * 3, withEnds->indices.size());
  const Box3 a = withEnds->Bounds(), b = without->Bounds();
  EXPECT_NEAR(glm::distance(glm::vec3(a.min), glm::vec3(b.min)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(glm::vec3(a.max), glm::vec3(b.max)), 0, 1e-5f);
  // A whole ring has no ends to leave out.
  arc.toDegrees = 390;
  const auto ring = BuildModel(std::span(&arc, 1));
  arc.arcEnds = true;
  EXPECT_EQ(ring->indices.size(), BuildModel(std::span(&arc, 1))->indices.size());
}

TEST(Shapes, APartsSolidIsCrossedOnlyByLinesThroughIt) {
  const PartSolid ball{.radius = 1}, capsule{.spine = 2, .radius = 0.5f},
      box{.box = true, .half = {1, 2, 3}};
  const struct {
    const char* what;
    const PartSolid& solid;
    glm::vec3 from, to;
    bool crosses;
  } cases[] = {
      {"through a ball", ball, {0, 0, -5}, {0, 0, 5}, true},
      {"beside a ball", ball, {1.1f, 0, -5}, {1.1f, 0, 5}, false},
      {"ending before a ball", ball, {0, 0, -5}, {0, 0, -1.1f}, false},
      {"along a capsule's spine", capsule, {0, -5, 0}, {0, 5, 0}, true},
      {"across a capsule's end", capsule, {-5, 2.4f, 0}, {5, 2.4f, 0}, true},
      {"past a capsule's end", capsule, {-5, 2.6f, 0}, {5, 2.6f, 0}, false},
      {"slanting past a capsule", capsule, {-5, -5, 0.6f}, {5, 5, 0.6f}, false},
      {"through a box's corner", box, {-2, -3, 0}, {0, -1, 0}, true},
      {"past a box's corner", box, {-2, -2.1f, 0}, {-0.9f, -3, 0}, false},
      {"along a box's face, outside", box, {1.01f, -5, 0}, {1.01f, 5, 0}, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(row.solid.Crosses(row.from, row.to), row.crosses) << row.what;
    EXPECT_EQ(row.solid.Crosses(row.to, row.from), row.crosses) << row.what << ", reversed";
  }
}

// A ball behind a larger one, seen from a box in front of both: its copy for that box leaves out
// the small ball and the far side of the large one's rim, and whatever it leaves out has another
// of the model's triangles across every line of sight to it from the box.
TEST(Shapes, AModelsCopyForAnEyeLeavesOutOnlyWhatItHidesFromThere) {
  std::vector<ModelPart> parts = BallWithOneBehind();
  parts.push_back({.shape = ModelPart::Shape::Capsule,
                   .size = {0.2f, 0.8f, 0.2f},
                   .color = kRed,
                   .position = {0.6f, 0, 0},
                   .rotation = {0, 0, 90}});
  const Box3 eyes{{-0.2f, -0.2f, -5.2f}, {0.2f, 0.2f, -4.8f}};
  const auto model = BuildModel(parts, 0.05f, eyes);
  for (const Mesh* copy : {model.get(), model->plainer.get()}) {
    ASSERT_TRUE(copy->viewedFrom);
    const Mesh& seen = *copy->viewedFrom->mesh;
    EXPECT_TRUE(seen.Check("seen"));
    EXPECT_LT(seen.indices.size(), copy->indices.size() * 3 / 4);
    EXPECT_FALSE(std::ranges::any_of(seen.vertices, [](const platform::SolidVertex& v) {
      return v.color.b == 255 && v.color.r == 0;  // the small ball, wholly behind
    }));
    const auto corner = [](const Mesh& mesh, std::size_t index) {
      const platform::SolidVertex& v = mesh.vertices[mesh.indices[index]];
      return glm::vec3(v.x, v.y, v.z);
    };
    std::set<std::array<float, 9>> kept;
    for (std::size_t i = 0; i < seen.indices.size(); i += 3) {
      const glm::vec3 a = corner(seen, i), b = corner(seen, i + 1), c = corner(seen, i + 2);
      kept.insert({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
    }
    // Whether a triangle of the copy other than `skipped` lies across the line from `from` to `to`.
    const auto blocked = [&](glm::vec3 from, glm::vec3 to, std::size_t skipped) {
      for (std::size_t j = 0; j < copy->indices.size(); j += 3) {
        if (j == skipped) continue;
        const glm::vec3 a = corner(*copy, j), b = corner(*copy, j + 1), c = corner(*copy, j + 2);
        glm::vec2 at;
        float distance;
        if (glm::intersectRayTriangle(from, to - from, a, b, c, at, distance) &&
            distance < 0.999f) {
          return true;
        }
      }
      return false;
    };
    std::size_t left = 0;
    for (std::size_t i = 0; i < copy->indices.size(); i += 3) {
      const glm::vec3 a = corner(*copy, i), b = corner(*copy, i + 1), c = corner(*copy, i + 2);
      if (kept.contains({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z})) continue;
      ++left;
      for (const glm::vec3 eye : {eyes.Corner(0), eyes.Corner(5), eyes.Corner(7), eyes.Centre()}) {
        for (const glm::vec3 point : {a, b, c, (a + b + c) / 3.f}) {
          ASSERT_TRUE(blocked(eye, point, i)) << "triangle " << i / 3;
        }
      }
    }
    EXPECT_EQ(left * 3, copy->indices.size() - seen.indices.size());
  }
  EXPECT_FALSE(BuildModel(parts, 0.05f)->viewedFrom);
}

// A hand-made convex piece is rimmed as a model's parts are: grown away from its middle, wound
// inside out, every corner a rim's, and it stays one when placed in another mesh.
TEST(Shapes, AHandMadePiecesRimIsGrownAndTurnedInsideOut) {
  const Mesh box = shapes::Box(Uniform(1), kRed);
  Mesh placed;
  placed.Append(RimOf(box, Uniform(0), 0.1f, kBlue), glm::translate(glm::mat4(1), {0, 0, 5}));
  ASSERT_EQ(placed.vertices.size(), box.vertices.size());
  const float corner = glm::length(glm::vec3(0.5f));
  for (const platform::SolidVertex& v : placed.vertices) {
    EXPECT_TRUE(IsRim(v));
    EXPECT_NEAR(glm::distance(glm::vec3(v.x, v.y, v.z), {0, 0, 5}), corner + 0.1f, 1e-4f);
  }
  for (std::size_t i = 0; i < placed.indices.size(); i += 3) {
    const auto at = [&](int k) {
      const auto& v = placed.vertices[placed.indices[i + k]];
      return glm::vec3(v.x, v.y, v.z);
    };
    const glm::vec3 facing = glm::cross(at(1) - at(0), at(2) - at(0));
    EXPECT_LT(glm::dot(facing, (at(0) + at(1) + at(2)) / 3.f - glm::vec3(0, 0, 5)), 0);
  }
}

TEST(Shapes, AMeshsBoxFollowsCornersAddedAfterItWasAskedFor) {
  Mesh mesh;
  mesh.AddVertex({0, 0, 0}, {0, 0, 1}, kRed);
  mesh.AddVertex({1, 1, 0}, {0, 0, 1}, kRed);
  EXPECT_FLOAT_EQ(mesh.Bounds().max.x, 1);
  mesh.AddVertex({3, 0, 0}, {0, 0, 1}, kRed);
  EXPECT_FLOAT_EQ(mesh.Bounds().max.x, 3);
  Mesh moved;
  moved.Append(mesh, glm::translate(glm::mat4(1), glm::vec3(0, 0, -2)));
  EXPECT_FLOAT_EQ(moved.Bounds().min.z, -2);
  moved.vertices = {mesh.vertices.front()};
  EXPECT_FLOAT_EQ(moved.Bounds().max.x, 0);
}

TEST(Shapes, AMeshThatCannotBeDrawnSaysSoOnce) {
  Mesh none;
  Mesh flat;
  flat.AddTriangle(flat.AddVertex({0, 0, 0}, {0, 0, 1}, kRed), flat.AddVertex({1, 1, 0}, {}, kRed),
                   flat.AddVertex({2, 2, 0}, {}, kRed));
  Mesh astray;
  astray.AddVertex({}, {}, kRed);
  astray.AddTriangle(0, 1, 7);
  testing::internal::CaptureStderr();
  SetVerboseLog(true);
  EXPECT_FALSE(none.Check("none"));
  EXPECT_FALSE(flat.Check("flat"));
  EXPECT_FALSE(astray.Check("astray"));
  SetVerboseLog(false);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("\"none\" has no triangles"));
  EXPECT_THAT(said, HasSubstr("\"flat\" has a triangle of no area"));
  EXPECT_THAT(said, HasSubstr("\"astray\" names a corner"));
}

TEST(Materials, BlendFromOneToTheOther) {
  const Material red{kRed}, blue{kBlue, false};
  EXPECT_EQ(Material::Blend(red, blue, 0), red);
  EXPECT_EQ(Material::Blend(red, blue, 1), blue);
  const Material half = Material::Blend(red, blue, 0.5f);
  EXPECT_FLOAT_EQ(half.color.r, 0.5f);
  EXPECT_FLOAT_EQ(half.color.b, 0.5f);
}

class Meshes : public EngineTest {
 protected:
  // A perspective camera at the origin looking along +z.
  Camera& AddCamera() {
    Camera* camera = nullptr;
    Build([&](Scene& scene) {
      camera = &scene.Child("MainCamera").Add<Camera>();
      camera->projection = Projection::Perspective;
      camera->clearColor = kSky;
      camera->ambient = 1;  // colours as they are, unshaded
    });
    return *camera;
  }

  MeshRenderer& AddBox(const char* name, Vec3 position, Color color, float size = 1) {
    MeshRenderer* renderer = nullptr;
    Build([&](Scene& scene) {
      renderer = &scene.Child(name).At(position).Add<MeshRenderer>(
          std::make_shared<Mesh>(shapes::Box(Uniform(size), Color{})),
          std::make_shared<Material>(Material{color}));
    });
    return *renderer;
  }
};

class MeshDrawing : public Meshes {
 protected:
  glm::vec3 Seen(Vec2 pixel) {
    const platform::Bitmap photo = photographer.Photograph();
    const platform::Pixel seen = photo.pixels.at(
        (photo.height - 1 - static_cast<int>(pixel.y)) * photo.width + static_cast<int>(pixel.x));
    return glm::vec3(seen.r, seen.g, seen.b) / 255.f;
  }
  static float Off(glm::vec3 seen, Color wanted) {
    return glm::distance(seen, {wanted.r, wanted.g, wanted.b});
  }

  Photographer photographer{*game};
};

TEST_F(MeshDrawing, TheNearerHidesTheFartherWhateverTheOrder) {
  AddCamera();
  AddBox("Near", {0, 0, 5}, kRed);
  AddBox("Far", {0, 0, 8}, kBlue, 3);
  EXPECT_LT(Off(Seen(kCentre), kRed), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(0, 150)), kBlue), 0.05f);
  EXPECT_LT(Off(Seen({10, 10}), kSky), 0.05f);
}

// A toy scaled to nothing is left out, but one flattened along the line of sight still shows.
TEST_F(MeshDrawing, AToyScaledToNothingShowsNothingButAFlattenedOneShows) {
  AddCamera();
  MeshRenderer& box = AddBox("Toy", {0, 0, 5}, kRed);
  box.node().SetLocalScale(Uniform(0));
  EXPECT_LT(Off(Seen(kCentre), kSky), 0.05f);
  box.node().SetLocalScale({1, 1, 0});
  EXPECT_LT(Off(Seen(kCentre), kRed), 0.05f);
}

// A scene change comes after the frame's cull, so the new scene's camera is culled only when the
// frame is drawn; else its first frame showed nothing but its clear colour.
TEST_F(MeshDrawing, ANewScenesCameraDrawsItsFirstFrame) {
  GameConfig config = Config();
  config.scenes.Add("Tube", [](Scene& scene) {
    Camera& camera = scene.Child("MainCamera").Add<Camera>();
    camera.projection = Projection::Perspective;
    camera.clearColor = kSky;
    camera.ambient = 1;
    // Off to the side, where a camera that had not been culled would take it for out of sight.
    scene.Child("Aside")
        .At({2.5f, 0, 8})
        .Add<MeshRenderer>(std::make_shared<Mesh>(shapes::Box(Uniform(1), Color{})),
                           std::make_shared<Material>(Material{kRed}));
  });
  Reset(config);
  Photographer camera{*game};
  LoadScene("Tube");
  RunFrames(1);
  const platform::Bitmap photo = camera.Photograph();
  const Vec2 pixel = ScreenPixelOf(*FindNode("Aside"));
  const platform::Pixel seen = photo.pixels.at(
      (photo.height - 1 - static_cast<int>(pixel.y)) * photo.width + static_cast<int>(pixel.x));
  EXPECT_LT(Off(glm::vec3(seen.r, seen.g, seen.b) / 255.f, kRed), 0.05f);
}

// Across the middle of an outlined ball, lit from aside: the ball, then a rim in a darker tone of
// its colour, unlit, as a drawn outline is, then what lies behind; a small part on the far side,
// wholly behind the ball, draws no rim across it.
TEST_F(MeshDrawing, AnOutlinedModelIsRimmedInADarkerToneOfEachPart) {
  AddCamera().ambient = 0.3f;
  const std::vector<ModelPart> parts = BallWithOneBehind();
  Build([&](Scene& scene) {
    scene.Child("Ball").At({0, 0, 5}).Add<MeshRenderer>(BuildModel(parts, 0.06f),
                                                        std::make_shared<Material>(Material{}));
  });
  const Color rim = OutlineTone(kOrange);
  EXPECT_LT(rim.r + rim.g + rim.b, 0.8f * (kOrange.r + kOrange.g + kOrange.b));
  EXPECT_GT(rim.r, 0.3f);  // darker, not black
  std::string runs;        // o: the ball, r: its rim, s: the sky
  for (float x = kCentre.x; x < 720; x += 1) {
    const glm::vec3 seen = Seen({x, kCentre.y});
    const char kind = Off(seen, rim) < 0.03f ? 'r' : Off(seen, kSky) < 0.03f ? 's' : 'o';
    if (runs.empty() || runs.back() != kind) runs += kind;
  }
  EXPECT_EQ(runs, "ors");
}

// Drawn from where its copy for an eye is made, and from behind, where it is not drawn, a model
// looks the same to the byte as one built without that copy.
TEST_F(MeshDrawing, AModelsCopyForAnEyeIsDrawnOnlyThereAndLooksTheSame) {
  Camera& camera = AddCamera();
  const std::vector<ModelPart> parts = BallWithOneBehind();
  const Box3 eyes{{-0.2f, -0.2f, -5.2f}, {0.2f, 0.2f, -4.8f}};
  MeshRenderer* ball = nullptr;
  Build([&](Scene& scene) {
    ball = &scene.Child("Ball").At({0, 0, 5}).Add<MeshRenderer>(
        BuildModel(parts, 0.06f, eyes), std::make_shared<Material>(Material{}));
  });
  const auto photographs = [&] {
    const platform::Bitmap withCopy = photographer.Photograph();
    const std::shared_ptr<const Mesh> kept = ball->mesh();
    ball->SetMesh(BuildModel(parts, 0.06f));
    const platform::Bitmap without = photographer.Photograph();
    ball->SetMesh(kept);
    return std::ranges::equal(withCopy.pixels, without.pixels, [](const auto& a, const auto& b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    });
  };
  EXPECT_TRUE(photographs());
  EXPECT_LT(Off(Seen(kCentre), kOrange), 0.05f);
  camera.node().At({0, 0, 10}).SetLocalRotation({0, 180, 0});
  EXPECT_TRUE(photographs());
  EXPECT_LT(Off(Seen(kCentre), kBlue), 0.05f);  // the small ball, from behind
}

TEST_F(MeshDrawing, AnOpaqueTintOfNoAlphaShowsADarkSilhouette) {
  AddCamera();
  AddBox("Locked", {0, 0, 5}, Color::Hex(0).WithAlpha(0));
  EXPECT_LT(Off(Seen(kCentre), Color::Hex(0)), 0.05f);
}

TEST_F(MeshDrawing, FogFadesTheFarTowardsItsColour) {
  Camera& camera = AddCamera();
  camera.fog = {.on = true, .color = kBlue, .start = 5, .end = 25};
  AddBox("Halfway", {0, 0, 15}, kRed, 4);
  const glm::vec3 seen = Seen(kCentre);
  EXPECT_NEAR(seen.r, 0.6f, 0.06f);  // 13 units away, of 5 to 25
  EXPECT_NEAR(seen.b, 0.4f, 0.06f);
}

TEST_F(MeshDrawing, TheBendMovesWhatLiesBeyondTheHorizonAndOnlyThat) {
  AddCamera();
  MeshRenderer& unbent = AddBox("Unbent", {0, 0, 20}, kRed, 2);
  unbent.material().bends = false;
  AddBox("Bent", {0, 3, 20}, kBlue, 2);
  const Vec2 bentPlace = kCentre + Vec2(0, 3 * 640 / (20 * std::tan(glm::radians(30.f))));
  EXPECT_LT(Off(Seen(bentPlace), kBlue), 0.05f);
  SetShaderFloat("_HORIZON", 10);
  SetShaderFloat("_SPREAD", 1);
  SetShaderFloat("_BEND_X", 0.03f);  // 3 units across, at 10 beyond the horizon
  EXPECT_LT(Off(Seen(bentPlace), kSky), 0.05f);
  EXPECT_LT(Off(Seen(kCentre), kRed), 0.05f);
  ClearShaderValues();
}

// The cull is widened for what the bend brings into view; a mesh outside the view, unbent, that
// the bend carries into it is still drawn, and only where the bend puts it.
TEST_F(MeshDrawing, WhatTheBendBringsIntoViewIsDrawn) {
  Camera& camera = AddCamera();
  camera.beforeCull = [](Camera& culling) {
    culling.SetProjection(
        glm::perspectiveLH_NO(glm::radians(150.f), culling.Aspect(), 0.3f, 1000.f));
  };
  camera.beforeDraw = [](Camera& drawing) { drawing.ResetProjection(); };
  // The view reaches 6.5 units to either side at 20 along; these lie 10 to the left.
  AddBox("Straddling", {-10, 0, 20}, kBlue).node().SetLocalScale({2, 2, 14});
  AddBox("Unbent", {-10, 3, 20}, kRed, 2).material().bends = false;
  SetShaderFloat("_HORIZON", 10);
  SetShaderFloat("_SPREAD", 1);
  SetShaderFloat("_BEND_X", 0.1f);  // 10 units across, at 10 beyond the horizon
  EXPECT_LT(Off(Seen(kCentre), kBlue), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(0, 200)), kSky), 0.05f);
  ClearShaderValues();
  EXPECT_LT(Off(Seen(kCentre), kSky), 0.05f);
}

// The driver is sent only the triangles that may face the camera: a box turned, mirrored or
// carried by the bend still shows each face turned towards it.
TEST_F(MeshDrawing, EveryFaceTurnedTowardsTheCameraIsDrawn) {
  AddCamera();
  struct Case {
    const char* name;
    Vec3 place;
    Vec3 scale;
  };
  // The first two lie short of the horizon, the last beyond it.
  const Case cases[] = {{"Turned", {0, 2, 8}, Uniform(2)},
                        {"Mirrored", {0, -2, 8}, {-2, 2, 2}},
                        {"Bent", {0, 0, 16}, Uniform(3)}};
  for (const Case& box : cases) {
    Node& node = AddBox(box.name, box.place, kRed).node();
    node.SetLocalScale(box.scale);
    node.SetLocalRotation({30, 40, 0});
    // Within, it would show wherever a face of the box were missing.
    AddBox("Within", box.place, kBlue, 0.5f);
  }
  SetShaderFloat("_HORIZON", 11);
  SetShaderFloat("_SPREAD", 1);
  SetShaderFloat("_BEND_Y", 0.002f);
  for (const Case& box : cases) {
    const Vec2 centre = ScreenPixelOf(*FindNode(box.name));
    for (const Vec2 offset : {Vec2(0, 0), Vec2(-15, 0), Vec2(15, 0), Vec2(0, -15), Vec2(0, 15)}) {
      EXPECT_LT(Off(Seen(centre + offset), kRed), 0.05f)
          << box.name << " at " << offset.x << ", " << offset.y;
    }
  }
  ClearShaderValues();
}

// What lies under an opaque bar of the screen layer is left undrawn, and only that: the world
// shows in the row just below the bar, and through a bar that is not quite opaque.
TEST_F(MeshDrawing, TheWorldShowsUpToTheScreensOpaqueBars) {
  AddCamera();
  AddBox("Wall", {0, 0, 15}, kRed, 20);
  BuildCanvas([](Node& canvas) {
    canvas.Child("Bar").At(0, 540).Add<Image>(kBlue, Vec2(720, 200));
    canvas.Child("Veil").At(0, -540).Add<Image>(kBlue.WithAlpha(0.5f), Vec2(720, 200));
  });
  EXPECT_LT(Off(Seen({360, 1180}), kBlue), 0.05f);
  EXPECT_LT(Off(Seen({360, 1079}), kRed), 0.05f);
  EXPECT_LT(Off(Seen({360, 100}), {0.5f, 0, 0.5f}), 0.05f);
}

// A mesh wholly under an opaque panel of the screen layer is left undrawn, and only such a mesh:
// one reaching past the panel's edge shows beyond it, and one under a panel not quite opaque shows
// through.
TEST_F(MeshDrawing, TheWorldShowsAroundAndThroughTheScreensPanels) {
  AddCamera();
  AddBox("Under", {0, 0, 5}, kRed);
  AddBox("PastTheEdge", {1.38f, 0, 5}, kRed);
  AddBox("UnderTheVeil", {0, -2.42f, 5}, kRed);
  BuildCanvas([](Node& canvas) {
    canvas.Child("Card").At(0, 0).Add<Image>(kBlue, Vec2(400, 400));
    canvas.Child("Veil").At(0, -350).Add<Image>(kBlue.WithAlpha(0.5f), Vec2(400, 300));
  });
  EXPECT_LT(Off(Seen(kCentre), kBlue), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(150, 0)), kBlue), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(240, 0)), kRed), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(201, 0)), kRed), 0.05f);  // the column just past the card
  EXPECT_LT(Off(Seen({360, 225}), {0.5f, 0, 0.5f}), 0.05f);
}

// The screen layer above the rows that the only camera draws on is sent before the camera's meshes,
// the rest after them, and a piece reaching over both is cut in two; the picture is the same to
// the byte as with the layer sent whole after the meshes, as it is beside a second camera.
TEST_F(MeshDrawing, TheLayerAboveTheWorldSentFirstLeavesThePictureAsItWas) {
  AddCamera();
  AddBox("Wall", {0, 0, 15}, kRed, 20);
  BuildCanvas([](Node& canvas) {
    canvas.Child("Bar").At(0, 540).Add<Image>(kBlue, Vec2(720, 200));
    canvas.Child("Badge").At(-200, 560).Add<Image>(kRed.WithAlpha(0.7f), Vec2(100, 60));
    canvas.Child("Veil").At(30, 437).Add<Image>(Color{1, 1, 1, 0.5f}, Vec2(601, 117));
  });
  const platform::Bitmap split = photographer.Photograph();
  EXPECT_LT(Off(Seen({360, 1100}), {0.5f, 0.5f, 1}), 0.05f);  // the veil over the bar
  EXPECT_LT(Off(Seen({360, 1040}), {1, 0.5f, 0.5f}), 0.05f);  // and over the world
  Build([](Scene& scene) { scene.Child("Idle").Add<Camera>().viewport = {}; });
  const platform::Bitmap whole = photographer.Photograph();
  ASSERT_EQ(split.pixels.size(), whole.pixels.size());
  EXPECT_TRUE(std::ranges::equal(split.pixels, whole.pixels, [](const auto& a, const auto& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }));
}

// Of a mesh that reaches beyond what is drawn, only the triangles wholly outside are left out: a
// tube of rings round the camera, from behind it to far ahead and up under an opaque bar, shows
// at every edge of the view, in the row just under the bar, and bent as well as straight.
TEST_F(MeshDrawing, AMeshReachingOutOfSightShowsAllThatIsInSight) {
  AddCamera();
  Build([&](Scene& scene) {
    const ModelPart ring{.shape = ModelPart::Shape::Tube,
                         .size = {6, 6, 2},
                         .color = kRed,
                         .hole = 0.9f,
                         .outside = false};
    const auto mesh = BuildModel(std::span(&ring, 1));
    for (int i = 0; i < 14; ++i) {
      scene.Child("Ring")
          .At({0, 0, -6 + 2.f * static_cast<float>(i)})
          .Add<MeshRenderer>(mesh, std::make_shared<Material>(Material{kRed}));
    }
  });
  BuildCanvas(
      [](Node& canvas) { canvas.Child("Bar").At(0, 540).Add<Image>(kBlue, Vec2(720, 200)); });
  const Vec2 edges[] = {{1, 1},      {718, 1}, {1, 1078},  {718, 1078},
                        {360, 1079}, {1, 640}, {718, 640}, {360, 1}};
  for (const float bend : {0.f, 0.004f}) {
    SetShaderFloat("_HORIZON", 4);
    SetShaderFloat("_SPREAD", 1);
    SetShaderFloat("_BEND_Y", bend);
    for (const Vec2 pixel : edges) {
      EXPECT_LT(Off(Seen(pixel), kRed), 0.05f) << pixel.x << ", " << pixel.y << " bent " << bend;
    }
    EXPECT_LT(Off(Seen({360, 1180}), kBlue), 0.05f);
  }
  ClearShaderValues();
}

// A mesh too small to reach a pixel's middle is left out, but one that reaches a single middle,
// however narrowly, is drawn: under a camera of one unit a pixel, boxes a fifth of a pixel wide or
// tall round the middle of the pixel at (360, 640), counted from the foot.
TEST_F(MeshDrawing, AMeshReachingOnlyOnePixelsMiddleStillFillsIt) {
  Camera& camera = AddCamera();
  camera.projection = Projection::Orthographic;
  camera.size = 640;
  const struct {
    Vec2 middle, size;
  } cases[] = {
      {{0.5f, 0.5f}, {0.2f, 0.2f}},
      {{0.42f, 0.58f}, {0.2f, 0.2f}},  // the middle just inside two of its sides
      {{0.5f, 0.5f}, {30, 0.2f}},
      {{0.5f, 0.5f}, {0.2f, 30}},
  };
  for (const auto& row : cases) {
    MeshRenderer* renderer = nullptr;
    Build([&](Scene& scene) {
      renderer = &scene.Child("Speck")
                      .At({row.middle.x, row.middle.y, 5})
                      .Add<MeshRenderer>(std::make_shared<Mesh>(shapes::Box({1, 1, 1}, kRed)));
    });
    renderer->node().SetLocalScale({row.size.x, row.size.y, 1});
    EXPECT_LT(Off(Seen({360, 640}), kRed), 0.05f) << row.middle.x << " " << row.size.x;
    EXPECT_LT(Off(Seen({358, 642}), kSky), 0.05f);
    renderer->node().DestroyAtOnce();
  }
}

TEST_F(MeshDrawing, MaterialsAreSharedUntilARendererTakesItsOwn) {
  AddCamera();
  MeshRenderer& left = AddBox("Left", {-1, 0, 5}, kRed);
  MeshRenderer& right = AddBox("Right", {1, 0, 5}, kRed);
  right.sharedMaterial = left.sharedMaterial;
  left.sharedMaterial->color = kBlue;  // as a colour cycle does
  const Vec2 leftPlace = kCentre - Vec2(220, 0);
  EXPECT_LT(Off(Seen(leftPlace), kBlue), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(220, 0)), kBlue), 0.05f);
  right.material().color = kRed;
  EXPECT_LT(Off(Seen(leftPlace), kBlue), 0.05f);
  EXPECT_LT(Off(Seen(kCentre + Vec2(220, 0)), kRed), 0.05f);
}

TEST_F(MeshDrawing, AMeshShowingSmallIsDrawnWithItsPlainerCopy) {
  AddCamera();
  auto mesh = std::make_shared<Mesh>(shapes::Box(Uniform(1), kRed));
  mesh->plainer = std::make_shared<Mesh>(shapes::Box(Uniform(1), kBlue));
  MeshRenderer* renderer = nullptr;
  Build([&](Scene& scene) {
    renderer = &scene.Child("Toy").At({0, 0, 3}).Add<MeshRenderer>(mesh);
  });
  EXPECT_LT(Off(Seen(kCentre), kRed), 0.05f);
  renderer->node().SetPosition({0, 0, 12});
  EXPECT_LT(Off(Seen(kCentre), kBlue), 0.05f);
}

TEST_F(MeshDrawing, ACameraWhosePlanesMeetDrawsNothingAndSaysSoOnce) {
  Camera& camera = AddCamera();
  camera.nearPlane = camera.farPlane = 10;
  AddBox("Box", {0, 0, 5}, kRed);
  testing::internal::CaptureStderr();
  SetVerboseLog(true);
  const glm::vec3 first = Seen(kCentre);
  Seen(kCentre);
  SetVerboseLog(false);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_GT(Off(first, kRed), 0.5f);
  EXPECT_EQ(said.find("sees nothing"), said.rfind("sees nothing")) << said;
  EXPECT_NE(said.find("sees nothing"), std::string::npos);
}

// Notes what the node hears of its visibility.
class Watcher final : public Component, public VisibilityListener {
 public:
  explicit Watcher(Journal& journal) : journal_(journal) {}

 private:
  void OnBecameVisible() override { journal_.Note(node().name + " visible"); }
  void OnBecameInvisible() override { journal_.Note(node().name + " invisible"); }

  Journal& journal_;
};

TEST_F(Meshes, LeavingEveryCamerasSightIsToldOnlyAfterBeingSeen) {
  Camera& camera = AddCamera();
  MeshRenderer& coin = AddBox("Coin", {0, 0, 5}, kRed);
  MeshRenderer& unseen = AddBox("Unseen", {0, 0, -5}, kRed);
  Build([&](Scene&) {
    coin.node().Add<Watcher>(journal);
    unseen.node().Add<Watcher>(journal);
  });
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("Coin visible"));
  coin.node().SetPosition({0, 0, 2000});  // beyond the far plane
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("Coin invisible"));
  RunFrames(3);
  EXPECT_THAT(journal.Take(), IsEmpty());

  // A cull volume widened before culling sees what the drawn one does not.
  coin.node().SetPosition({0, 4, 5});
  RunFrames(1);
  EXPECT_THAT(journal.Take(), IsEmpty());
  int culls = 0;
  camera.beforeCull = [&](Camera& culling) {
    ++culls;
    culling.SetProjection(
        glm::perspectiveLH_NO(glm::radians(150.f), culling.Aspect(), 0.3f, 100.f));
  };
  camera.beforeDraw = [](Camera& drawing) { drawing.ResetProjection(); };
  RunFrames(2);
  EXPECT_THAT(journal.Take(), ElementsAre("Coin visible"));
  EXPECT_EQ(culls, 2);
}

// Nothing is judged for a node that nobody listens on; one that joins later hears what holds then.
TEST_F(Meshes, AListenerThatJoinsLaterHearsOfWhatIsInSightThen) {
  AddCamera();
  MeshRenderer& coin = AddBox("Coin", {0, 0, 5}, kRed);
  MeshRenderer& unseen = AddBox("Unseen", {0, 0, -5}, kRed);
  RunFrames(2);
  Build([&](Scene&) {
    coin.node().Add<Watcher>(journal);
    unseen.node().Add<Watcher>(journal);
  });
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("Coin visible"));
  unseen.node().SetPosition({0, 0, 6});
  coin.node().SetPosition({0, 0, -5});
  RunFrames(1);
  EXPECT_THAT(journal.Take(), testing::UnorderedElementsAre("Unseen visible", "Coin invisible"));
}

TEST_F(Meshes, ASpriteUnderAnOrthographicCameraIsWatchedToo) {
  Build([&](Scene& scene) {
    scene.Child("Camera").At({0, 0, -10}).Add<Camera>();
    Node& sprite = scene.Child("Sprite");
    sprite.Add<Image>(kRed, Vec2(1));
    sprite.Add<SpriteVisibility>();
    sprite.Add<Watcher>(journal);
  });
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("Sprite visible"));
  FindNode("Sprite")->SetPosition({3.2f, 0});  // the view reaches 2.81 to either side
  RunFrames(1);
  EXPECT_THAT(journal.Take(), IsEmpty());
  FindNode("Sprite")->SetPosition({3.4f, 0});
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("Sprite invisible"));
}

}  // namespace

namespace {

TEST_F(MeshDrawing, APictureACameraDrawsHasItsOwnDepth) {
  Camera& camera = AddCamera();
  camera.target = std::make_shared<CameraPicture>(CameraPicture{.width = 180, .height = 320});
  AddBox("Far", {0, 0, 8}, kBlue, 3);
  AddBox("Near", {0, 0, 5}, kRed);
  photographer.Photograph();
  const platform::Bitmap& picture = camera.target->pixels;
  ASSERT_EQ(picture.height, 320);
  const auto at = [&](int x, int y) {
    const platform::Pixel p = picture.pixels.at((picture.height - 1 - y) * picture.width + x);
    return glm::vec3(p.r, p.g, p.b) / 255.f;
  };
  EXPECT_LT(Off(at(90, 160), kRed), 0.05f);
  EXPECT_LT(Off(at(90, 160 + 38), kBlue), 0.05f);
}

}  // namespace
