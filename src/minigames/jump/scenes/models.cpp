#include "minigames/jump/scenes/models.h"

#include "minigames/arcade/shared_model.h"

#include <array>
#include <optional>

namespace jump::models {
namespace {

using Shape = ModelPart::Shape;

constexpr Color kWhite = Color::Hex(0xffffff);
constexpr Color kInk = Color::Hex(0x33425b);
constexpr Color kBlush = Color::Hex(0xff9fb2);

Vec3 Even(float size) { return {size, size, size}; }

// A third of the way to white.
Color Paler(Color c) {
  return {c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f};
}

// Drawn without a rim: a detail so small that an outline would blot it (a pupil, a shine, a cheek).
ModelPart Unrimmed(ModelPart part) {
  part.outlined = false;
  return part;
}

// How wide each toy's outline is, in its own units: about 3 to 4 pixels at the camera's distance.
constexpr float kHopperOutline = 0.08f;
constexpr float kShopHopperOutline = 0.03f;
constexpr float kPadOutline = 0.08f;
constexpr float kFlierOutline = 0.04f;

struct Colours {
  Color body, belly, feet, extra;
};

// Two big eyes with pupils and a shine, a smile and cheeks, on the front (+z) of a head at
// `head`. The camera looks down on the hopper from behind, so the eyes sit high and look up a
// little, to be seen from above as well as from the front.
enum class Mood { Happy, Sad, Laughing };

// Where the right eye's middle sits from the head's middle, and how wide it is; the left one
// mirrors it.
// What the eye bulges out of, as its middle from the head's: the head itself, or a bump on it.
struct Eyes {
  Vec3 at;
  float size;
  Vec3 socket = {};
};

// `mouthShift` moves the smile and the frown from their usual place, as under a snout.
void Face(std::vector<ModelPart>& parts, Vec3 head, float radius, Mood mood,
          std::optional<Eyes> placed = {}, Vec3 mouthShift = {}) {
  // Set into the round of the head, rather than laid on it: a flat sticker's edge stands out of
  // a head this round, and from the side shows past its outline, the far eye's behind the near
  // one's.
  const Eyes eyes = placed.value_or(
      Eyes{Vec3{radius * 0.4f, radius * 0.42f, radius * 0.7f} * 0.9f, radius * 0.56f});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 eye = head + Vec3{side * eyes.at.x, eyes.at.y, eyes.at.z};
    parts.push_back(Unrimmed({Shape::Sphere,
                              Vec3(radius * 0.24f, radius * 0.14f, radius * 0.1f),
                              kBlush,
                              head + Vec3{side * radius * 0.64f, -radius * 0.1f, radius * 0.72f},
                              // Turned to lie along the head's round, never a chip standing off it.
                              {0, side * 42, 0}}));
    if (mood == Mood::Laughing) {
      // Eyes screwed up with joy: two thick arches, as a grin closes them.
      parts.push_back({Shape::Tube,
                       Vec3(radius * 0.5f, radius * 0.5f, radius * 0.1f),
                       kInk,
                       {eye.x, eye.y - radius * 0.06f, eye.z + radius * 0.32f},
                       {},
                       0,
                       0.45f,
                       20,
                       160});
      continue;
    }
    // A round ball bulging out of the head, its own outline round it, with the pupil and its
    // shine lying on the ball's surface: seen from any side, the eye stays a ball.
    const float size = eyes.size;
    const Vec3 socket = head + Vec3{side * eyes.socket.x, eyes.socket.y, eyes.socket.z};
    const Vec3 away = eye - socket;
    const Vec3 out = away / std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    const auto facingOf = [](Vec3 d) {
      return Vec3{glm::degrees(std::acos(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
    };
    const Vec3 facing = facingOf(out);
    const float ball = size * 0.5f;
    const Vec3 middle = eye + out * (size * 0.15f);
    const Vec3 front = middle + out * ball;
    parts.push_back({Shape::Sphere, Even(size), kWhite, middle});
    // Looking a little up and in, toward the middle of the face; a sad one looks down.
    const Vec3 look =
        mood == Mood::Sad ? Vec3{side * -0.08f, -0.26f, 0} : Vec3{side * -0.1f, 0.16f, 0};
    const auto onTheBall = [&](Vec3 toward, float across, Color colour) {
      const Vec3 d = glm::normalize(out + toward);
      parts.push_back(Unrimmed({Shape::Sphere,
                                {across, across * 0.3f, across},
                                colour,
                                middle + d * (ball - across * 0.06f),
                                facingOf(d)}));
    };
    onTheBall(look, size * 0.56f, kInk);
    onTheBall(look + Vec3{0.2f, 0.24f, 0}, size * 0.2f, kWhite);
    if (mood == Mood::Sad) {
      // A brow over each eye, high at the middle of the face and drooping to the side. It lies
      // along the eye's own top edge, where the eye faces, and sinks a little into the head: an
      // eye turned up to the sky has its brow behind it, not floating over it, which from the
      // side stands up as a dark blob.
      const Vec3 lifted = Vec3{0, 1, 0} - out * out.y;
      const Vec3 up =
          lifted / std::sqrt(lifted.x * lifted.x + lifted.y * lifted.y + lifted.z * lifted.z);
      parts.push_back(Unrimmed(
          {Shape::RoundedBox,
           {size * 0.86f, size * 0.18f, size * 0.18f},
           kInk,
           front + up * (size * 0.64f) + Vec3{side * size * 0.05f, 0, 0} - out * (size * 0.08f),
           {facing.x, facing.y, -side * 24},
           size * 0.09f}));
    }
  }
  if (mood == Mood::Laughing) {
    // A big open grin: a half moon, flat side up, dark red with a pink tongue in its bottom.
    const Vec3 mouth = head + Vec3{0, -radius * 0.08f, radius * 1.0f};
    parts.push_back({Shape::Tube,
                     Vec3(radius * 0.9f, radius * 0.9f, radius * 0.1f),
                     Color::Hex(0x7a2040),
                     mouth,
                     {},
                     0,
                     0,
                     180,
                     360});
    parts.push_back({Shape::Tube,
                     Vec3(radius * 0.5f, radius * 0.5f, radius * 0.1f),
                     Color::Hex(0xff7e96),
                     mouth + Vec3{0, -radius * 0.2f, radius * 0.04f},
                     {},
                     0,
                     0,
                     200,
                     340});
    return;
  }
  if (mood == Mood::Sad) {
    // A big frown, the upper half of a thick ring wide across the face, and a big blue tear
    // rolling down from under one eye, a drop with its point up.
    parts.push_back({Shape::Tube,
                     // Deep, so that the whole arc stands out of the round of the head.
                     Vec3(radius * 0.76f, radius * 0.6f, radius * 0.34f),
                     kInk,
                     head + Vec3{0, -radius * 0.44f, radius * 0.86f} + mouthShift,
                     {},
                     0,
                     0.55f,
                     20,
                     160});
    constexpr Color kTear = Color::Hex(0x6cc8f8);
    const Vec3 tear = head + Vec3{radius * 0.56f, -radius * 0.12f, radius * 0.84f};
    parts.push_back(Unrimmed(
        {Shape::Sphere, Vec3(radius * 0.32f, radius * 0.36f, radius * 0.14f), kTear, tear}));
    parts.push_back(Unrimmed({Shape::Cone, Vec3(radius * 0.24f, radius * 0.24f, radius * 0.12f),
                              kTear, tear + Vec3{0, radius * 0.23f, 0}}));
    parts.push_back(
        Unrimmed({Shape::Sphere, Vec3(radius * 0.08f, radius * 0.1f, radius * 0.04f), kWhite,
                  tear + Vec3{-radius * 0.05f, radius * 0.04f, radius * 0.05f}}));
    return;
  }
  parts.push_back({Shape::Tube,
                   Vec3(radius * 0.4f, radius * 0.4f, radius * 0.08f),
                   kInk,
                   head + Vec3{0, -radius * 0.12f, radius * 0.93f} + mouthShift,
                   {},
                   0,
                   0.62f,
                   200,
                   340});
}

// A round body with a paler belly and two feet; the head goes on top.
std::vector<ModelPart> Body(const Colours& c) {
  std::vector<ModelPart> parts{
      {Shape::Sphere, {0.86f, 0.78f, 0.78f}, c.body, {0, 0.42f, 0}},
      // Rimless: all but flush with the body, its rim would show only in broken bits at its foot.
      Unrimmed({Shape::Sphere, {0.58f, 0.5f, 0.24f}, c.belly, {0, 0.36f, 0.31f}}),
  };
  for (const float side : {-1.f, 1.f}) {
    // Rimless: low on the pad, a rim would show only in broken bits beside them.
    parts.push_back(
        Unrimmed({Shape::Sphere, {0.3f, 0.14f, 0.4f}, c.feet, {side * 0.25f, 0.06f, 0.14f}}));
  }
  return parts;
}

// Drawn a third bigger than the pads' scale, so that a child sees it first.
constexpr float kHopperScale = 1.4f;

}  // namespace

namespace {

std::shared_ptr<const Mesh> HopperWithFace(int index, Mood mood, float outline = kHopperOutline,
                                           bool pale = false) {
  std::vector<ModelPart> parts;
  std::optional<Eyes> eyes;
  const Vec3 kHead{0, 0.92f, 0.06f};
  constexpr float kHeadSize = 0.78f;
  switch (index) {
    case 1: {  // a chick with a beak, a tuft and a blue cap, to stand out on the yellow pads
      const Color yellow = Color::Hex(0xffe066);
      parts = Body({yellow, Color::Hex(0xfff6c8), Color::Hex(0xff8a1e), {}});
      parts.push_back({Shape::Sphere, {kHeadSize, 0.72f, 0.72f}, yellow, kHead});
      parts.push_back({Shape::Cone,
                       {0.2f, 0.24f, 0.16f},
                       Color::Hex(0xff8a1e),
                       kHead + Vec3{0, -0.06f, 0.4f},
                       {90, 0, 0}});
      parts.push_back({Shape::Sphere,
                       {0.6f, 0.3f, 0.6f},
                       Color::Hex(0x4db5f5),
                       kHead + Vec3{0, 0.28f, -0.04f}});
      parts.push_back({Shape::Sphere,
                       {0.36f, 0.08f, 0.3f},
                       Color::Hex(0x1d6aa3),
                       kHead + Vec3{0, 0.2f, -0.36f}});
      parts.push_back({Shape::Sphere,
                       {0.12f, 0.24f, 0.12f},
                       Color::Hex(0xff8a1e),
                       kHead + Vec3{0, 0.52f, -0.03f}});
      for (const float side : {-1.f, 1.f}) {
        parts.push_back({Shape::Sphere,
                         {0.14f, 0.36f, 0.26f},
                         yellow,
                         {side * 0.44f, 0.44f, -0.02f},
                         {0, 0, side * 25}});
      }
      break;
    }
    case 2: {  // a bunny with tall ears and a cotton tail
      const Color fur = Color::Hex(0xf4f1ff);
      parts = Body({fur, kWhite, Color::Hex(0xd9ccf0), {}});
      parts.push_back({Shape::Sphere, {kHeadSize, 0.7f, 0.7f}, fur, kHead});
      for (const float side : {-1.f, 1.f}) {
        parts.push_back({Shape::Capsule,
                         {0.2f, 0.7f, 0.14f},
                         fur,
                         kHead + Vec3{side * 0.17f, 0.58f, -0.06f},
                         {0, 0, -side * 12}});
        parts.push_back(Unrimmed({Shape::Capsule,
                                  {0.1f, 0.5f, 0.06f},
                                  kBlush,
                                  kHead + Vec3{side * 0.17f, 0.58f, 0.01f},
                                  {0, 0, -side * 12}}));
      }
      parts.push_back(Unrimmed(
          {Shape::Sphere, Even(0.12f), Color::Hex(0xff7e96), kHead + Vec3{0, -0.02f, 0.37f}}));
      parts.push_back({Shape::Sphere, Even(0.26f), kWhite, {0, 0.3f, -0.4f}});
      break;
    }
    case 3: {  // a penguin with a white front and flippers
      const Color navy = Color::Hex(0x3d4f78);
      parts = Body({navy, kWhite, Color::Hex(0xff9a2e), {}});
      parts.push_back({Shape::Sphere, {kHeadSize, 0.7f, 0.7f}, navy, kHead});
      parts.push_back(
          {Shape::Sphere, {0.58f, 0.48f, 0.36f}, kWhite, kHead + Vec3{0, -0.02f, 0.2f}});
      parts.push_back({Shape::Cone,
                       {0.16f, 0.22f, 0.14f},
                       Color::Hex(0xff9a2e),
                       kHead + Vec3{0, -0.1f, 0.4f},
                       {90, 0, 0}});
      for (const float side : {-1.f, 1.f}) {
        parts.push_back({Shape::Sphere,
                         {0.14f, 0.44f, 0.24f},
                         navy,
                         {side * 0.46f, 0.4f, 0},
                         {0, 0, side * 20}});
      }
      break;
    }
    case 4: {  // a piggy with a snout, little ears and a curly tail
      const Color pink = Color::Hex(0xffc2d1);
      parts = Body({pink, Color::Hex(0xffe0e8), Color::Hex(0xe88aa0), {}});
      parts.push_back({Shape::Sphere, {kHeadSize, 0.7f, 0.7f}, pink, kHead});
      parts.push_back({Shape::Cylinder,
                       {0.28f, 0.14f, 0.2f},
                       Color::Hex(0xff9fb2),
                       kHead + Vec3{0, -0.1f, 0.36f},
                       {90, 0, 0}});
      for (const float side : {-1.f, 1.f}) {
        parts.push_back(Unrimmed({Shape::Sphere, Even(0.05f), Color::Hex(0xb02a44),
                                  kHead + Vec3{side * 0.06f, -0.1f, 0.45f}}));
        parts.push_back({Shape::Cone,
                         {0.2f, 0.22f, 0.1f},
                         Color::Hex(0xff9fb2),
                         kHead + Vec3{side * 0.26f, 0.36f, -0.02f},
                         {0, 0, -side * 25}});
      }
      parts.push_back({Shape::Tube,
                       {0.2f, 0.2f, 0.05f},
                       Color::Hex(0xe88aa0),
                       {0, 0.45f, -0.42f},
                       {0, 90, 0},
                       0,
                       0.5f,
                       0,
                       300});
      break;
    }
    default: {  // a frog with its eyes on top and spots on its back
      const Color green = Color::Hex(0x5fcf4e);
      const Color spots = Color::Hex(0x2f8f46);
      const Color belly = Color::Hex(0xf3f7b0);
      parts = Body({green, belly, Color::Hex(0x2f8f46), {}});
      // One piece from its wide seat to its broad head, with no neck: a round body, the head
      // melting into it through a wide middle.
      parts[0] = {Shape::Sphere, {0.96f, 0.92f, 0.86f}, green, {0, 0.46f, -0.02f}};
      parts.push_back({Shape::Sphere, {0.86f, 0.56f, 0.7f}, green, kHead + Vec3{0, -0.06f, 0}});
      // The pale belly wraps round the front from side to side, deep into the body: from the
      // side it is a curve of the body, not a patch stuck on.
      parts[1] = Unrimmed({Shape::Sphere, {0.7f, 0.6f, 0.66f}, belly, {0, 0.36f, 0.13f}});
      // Two hind legs folded at its sides, their long webbed feet flat on the pad: they show
      // from the side and from behind, and kick out as it hops.
      for (const float side : {-1.f, 1.f}) {
        parts.push_back({Shape::Sphere,
                         {0.24f, 0.3f, 0.58f},
                         green,
                         {side * 0.4f, 0.2f, -0.02f},
                         {-12, side * 10, 0}});
        parts.push_back(Unrimmed({Shape::Sphere,
                                  {0.3f, 0.1f, 0.56f},
                                  Color::Hex(0x2f8f46),
                                  {side * 0.46f, 0.05f, 0.14f},
                                  {0, side * 14, 0}}));
      }
      // Its eyes sit in two bumps on top of its head, turned up toward the camera above.
      const Vec3 bump{0.17f, 0.14f, 0.07f};
      for (const float side : {-1.f, 1.f}) {
        // Rimless: inside the head's outline, a rim would scribble round the eyes.
        parts.push_back(Unrimmed(
            {Shape::Sphere, Even(0.38f), green, kHead + Vec3{side * bump.x, bump.y, bump.z}}));
      }
      // From the face's middle, a little below the head's.
      eyes = Eyes{bump + Vec3{0, 0.02f + 0.05f, 0.087f}, 0.24f, bump};
      for (const Vec3 spot :
           {Vec3{0.2f, 0.56f, -0.33f}, Vec3{-0.18f, 0.4f, -0.36f}, Vec3{0, 0.72f, -0.26f}}) {
        parts.push_back(Unrimmed({Shape::Sphere, {0.2f, 0.18f, 0.1f}, spots, spot}));
      }
      // Its bright green drawn without a rim: a rim of green only a little darker than the lit
      // skin shows as a light, ragged fringe against the shaded edge.
      for (ModelPart& part : parts) {
        if (part.color == green) part.outlined = false;
      }
      break;
    }
  }
  // The piggy smiles under its snout, which would hide a smile in the usual place.
  const Vec3 mouthShift = index == 4 ? Vec3{0, -0.15f, -0.01f} : Vec3{};
  const std::size_t faceFrom = parts.size();
  Face(parts, kHead + Vec3{0, index == 0 ? -0.02f : 0, 0}, 0.36f, mood, eyes, mouthShift);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ModelPart& part = parts[i];
    part.size *= kHopperScale;
    part.position *= kHopperScale;
    // Not yet bought: every colour washed halfway to a cool grey, lighter rather than darker, so
    // that a yellow chick does not turn a sickly olive as a darkening tint would make it. Its
    // eyes and mouth stay dark and white, so that its face still reads.
    const bool faceInk = i >= faceFrom && (part.color == kInk || part.color == kWhite);
    if (pale && !faceInk) part.color = Lerp(part.color, Color::Hex(0xc9d0e0), 0.55f);
  }
  return arcade::SharedModel(parts, outline);
}

}  // namespace

std::shared_ptr<const Mesh> Hopper(int index) { return HopperWithFace(index, Mood::Happy); }
std::shared_ptr<const Mesh> SadHopper(int index) { return HopperWithFace(index, Mood::Sad); }
std::shared_ptr<const Mesh> ShopHopper(int index) {
  return HopperWithFace(index, Mood::Happy, kShopHopperOutline);
}
std::shared_ptr<const Mesh> LockedHopper(int index) {
  return HopperWithFace(index, Mood::Happy, kShopHopperOutline, true);
}
std::shared_ptr<const Mesh> LaughingHopper(int index) {
  return HopperWithFace(index, Mood::Laughing);
}

namespace {}  // namespace

namespace {

// The edge of a lily pad's layer seen from above, at an angle in degrees round from +x toward +z:
// a circle with long low bulges along it, each an oval lying along the edge.
struct WavyEdge {
  float radius;
  float bulgesAt;        // how far out each oval's middle lies
  float along, outward;  // each oval's half length along the edge, and its half width
  std::vector<float> bulgeDegrees;

  float At(float degrees) const {
    const float angle = glm::radians(degrees);
    const glm::vec2 ray{std::cos(angle), std::sin(angle)};
    float reach = radius;
    for (const float bulge : bulgeDegrees) {
      const float middle = glm::radians(bulge);
      const glm::vec2 out{std::cos(middle), std::sin(middle)}, across{-out.y, out.x};
      // Where the ray leaves the oval: the larger root of its quadratic in the ray's length.
      const float t = glm::dot(ray, across) / along, u = glm::dot(ray, out) / outward;
      const float a = t * t + u * u, b = -2 * bulgesAt * u / outward;
      const float c = bulgesAt * bulgesAt / (outward * outward) - 1;
      const float seen = b * b - 4 * a * c;
      if (seen >= 0) reach = std::max(reach, (-b + std::sqrt(seen)) / (2 * a));
    }
    return reach;
  }
};

// One layer of a lily pad, lying flat between `bottom` and `top`, from `fromDegrees` round to
// `toDegrees` (the notch is what is left out): its top face, its wavy side and the notch's two
// cut sides. Made in one piece, where circles and ovals laid together would draw the parts of
// each that the others hide.
Mesh WavyLayer(const WavyEdge& edge, float bottom, float top, float fromDegrees, float toDegrees,
               int steps, Color color) {
  Mesh mesh;
  std::vector<Vec3> rim;
  for (int i = 0; i <= steps; ++i) {
    const float degrees =
        fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
    const float angle = glm::radians(degrees);
    rim.push_back(Vec3{std::cos(angle), 0, std::sin(angle)} * edge.At(degrees));
  }
  const Vec3 up{0, 1, 0};
  const std::uint32_t middle = mesh.AddVertex({0, top, 0}, up, color);
  for (int i = 0; i < steps; ++i) {
    shapes::AddFacing(mesh, middle, mesh.AddVertex(rim[i] + Vec3{0, top, 0}, up, color),
                      mesh.AddVertex(rim[i + 1] + Vec3{0, top, 0}, up, color));
  }
  for (int i = 0; i < steps; ++i) {
    const glm::vec3 run = glm::vec3(rim[i + 1]) - glm::vec3(rim[i]);
    const glm::vec3 out = glm::normalize(glm::vec3{run.z, 0, -run.x});
    const Vec3 facing(glm::dot(out, glm::vec3(rim[i])) > 0 ? out : -out);
    const std::uint32_t a = mesh.AddVertex(rim[i] + Vec3{0, top, 0}, facing, color);
    const std::uint32_t b = mesh.AddVertex(rim[i + 1] + Vec3{0, top, 0}, facing, color);
    const std::uint32_t c = mesh.AddVertex(rim[i + 1] + Vec3{0, bottom, 0}, facing, color);
    const std::uint32_t d = mesh.AddVertex(rim[i] + Vec3{0, bottom, 0}, facing, color);
    shapes::AddFacing(mesh, a, b, c);
    shapes::AddFacing(mesh, a, c, d);
  }
  for (const int end : {0, steps}) {
    const glm::vec3 out = glm::normalize(glm::vec3(rim[end]));
    const Vec3 facing(glm::vec3{out.z, 0, -out.x} * (end == 0 ? 1.f : -1.f));
    const std::uint32_t a = mesh.AddVertex({0, top, 0}, facing, color);
    const std::uint32_t b = mesh.AddVertex(rim[end] + Vec3{0, top, 0}, facing, color);
    const std::uint32_t c = mesh.AddVertex(rim[end] + Vec3{0, bottom, 0}, facing, color);
    const std::uint32_t d = mesh.AddVertex({0, bottom, 0}, facing, color);
    shapes::AddFacing(mesh, a, b, c);
    shapes::AddFacing(mesh, a, c, d);
  }
  mesh.JoinEqualCorners();
  return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> Pad(Color top) {
  // A lily pad in the colour that its button asks for, ringed by the green leaf it lies in, whose
  // top is all but level with the colour's: a wide green rim round it and along a wide notch cut in
  // to its middle (away from where the decorations stand), a softly wavy edge, and a few fine
  // curved veins a shade deeper spreading from the notch's point. Level with it, the rim stays in
  // sight as long as the colour does while the pad goes under, so that it never thins to a bare
  // sliver of colour. The colour itself stays plain, with no paler middle.
  static std::vector<std::pair<Color, std::weak_ptr<const Mesh>>> built;
  for (const auto& [colour, mesh] : built) {
    if (colour != top) continue;
    if (std::shared_ptr<const Mesh> kept = mesh.lock()) return kept;
  }
  // A red pad is a red leaf through and through, its edge and side a deeper rose, never a red
  // middle in a green ring; a yellow one lies in its green leaf.
  const bool red = top == kRed;
  const Color leaf = red ? Lerp(top, OutlineTone(top), 0.32f) : Color::Hex(0x4f9e45);
  const Color vein = red ? Lerp(top, OutlineTone(top), 0.42f) : Lerp(top, OutlineTone(top), 0.3f);
  // The notch's sides, in degrees round the pad from +x toward +z.
  constexpr float kNotchFrom = 322, kNotchTo = 350;
  // Round it on the pond, which lies 0.75 below its top, the water shallow and pale, and two soft
  // ripples spreading: it floats in water, not on a painted floor. Nothing is rimmed: the green
  // leaf round the pad's colour is its outline, solid at any size.
  constexpr float kPond = -0.75f;
  std::vector<ModelPart> parts;
  // The softly wavy edge: long low bulges along the rim, the leaf's a little wider under the pad's.
  constexpr int kWaves = 7;
  std::vector<float> waves;
  for (int i = 0; i < kWaves; ++i) {
    waves.push_back(kNotchTo + 28 +
                    (360 - (kNotchTo - kNotchFrom) - 56) * static_cast<float>(i) / (kWaves - 1));
  }
  // A little narrower than the hop between two pads needs: seen from above at a slant, two pads
  // side by side along the path keep a strip of water between them, never one over the other.
  constexpr float kWidth = 0.92f;
  const WavyEdge leafEdge{1.15f * kWidth, 1.02f * kWidth, 0.48f * kWidth, 0.16f, waves};
  const WavyEdge padEdge{0.97f * kWidth, 0.86f * kWidth, 0.41f * kWidth, 0.14f, waves};
  // Veins from the notch's point: each an arc of a wide circle, bending away from the middle one.
  constexpr float kMiddleVein = (kNotchFrom + kNotchTo) / 2 - 180;
  for (const float turn : {-100.f, -50.f, 0.f, 50.f, 100.f}) {
    const float heading = kMiddleVein + turn;
    const float bend = turn < 0 ? -1.f : 1.f;
    constexpr float kBend = 2.4f, kLength = 0.8f, kWidth = 0.035f;
    const float sweep = glm::degrees(2 * std::asin(kLength / (2 * kBend)));
    // The circle's middle, a quarter turn from the heading, so that the arc leaves the notch's
    // point along it.
    const float toMiddle = glm::radians(heading - bend * 90);
    const float start = heading + bend * 90;
    ModelPart arc{Shape::Tube,
                  {2 * kBend, 2 * kBend, 0.02f},
                  vein,
                  {kBend * std::cos(toMiddle), 0.03f, kBend * std::sin(toMiddle)},
                  {90, 0, 0},
                  0,
                  1 - kWidth / kBend,
                  bend > 0 ? start - sweep : start,
                  bend > 0 ? start : start + sweep};
    arc.outside = true;
    parts.push_back(arc);
  }
  const std::shared_ptr<const Mesh> rest = arcade::SharedModel(parts);
  // The pad and its leaf first: the nearest large faces, they spare the filling of the water
  // they cover.
  const auto withLayers = [&](const Mesh& others, int steps) {
    auto mesh = std::make_shared<Mesh>(
        WavyLayer(padEdge, -0.21f, 0.01f, kNotchTo - 360, kNotchFrom, steps, top));
    mesh->Append(
        WavyLayer(leafEdge, -0.75f, -0.01f, kNotchTo - 7 - 360, kNotchFrom + 7, steps, leaf),
        glm::mat4(1));
    mesh->Append(others, glm::mat4(1));
    // The water, flat, seen only from above.
    mesh->Append(shapes::FlatRing(1.5f, 0, kPond + 0.085f, steps / 2, Color::Hex(0x86d3fa)),
                 glm::mat4(1));
    mesh->Append(
        shapes::FlatRing(1.95f, 1.95f * 0.95f, kPond + 0.105f, steps / 2, Color::Hex(0x9bdcfb)),
        glm::mat4(1));
    mesh->Append(
        shapes::FlatRing(2.35f, 2.35f * 0.96f, kPond + 0.095f, steps / 2, Color::Hex(0x76c9f7)),
        glm::mat4(1));
    mesh->Bounds();
    return mesh;
  };
  std::shared_ptr<Mesh> pad = withLayers(*rest, 64);
  pad->plainer = withLayers(*rest->plainer, 40);
  std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
  built.emplace_back(top, pad);
  return pad;
}

namespace {

// A decoration shows a few dozen pixels across, on every pad: it is made by hand of a few coarse
// pieces, each as round as that shows and no rounder, not of the finely turned parts of a toy.
class Coarse {
 public:
  // A ball in the colour last chosen, of `around` slices and `down` bands, stretched to `size`
  // across and turned by `turn` (degrees, as a node's).
  Coarse& Ball(Vec3 size, Vec3 at, int around, int down, Vec3 turn = {}) {
    const glm::mat4 pose = Pose(at, turn);
    const auto point = [&](int band, int slice) {
      const float up = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(down);
      const float round =
          glm::two_pi<float>() * static_cast<float>(slice) / static_cast<float>(around);
      const Vec3 unit{std::sin(up) * std::cos(round), std::cos(up), std::sin(up) * std::sin(round)};
      return std::pair{Vec3(glm::vec3(pose * glm::vec4(unit * size * 0.5f, 1))),
                       glm::normalize(Vec3(glm::vec3(pose * glm::vec4(unit / size, 0))))};
    };
    for (int band = 0; band < down; ++band) {
      for (int slice = 0; slice < around; ++slice) {
        const auto a = point(band, slice), b = point(band, slice + 1);
        const auto c = point(band + 1, slice), d = point(band + 1, slice + 1);
        if (band > 0) Triangle(a, b, c);
        if (band < down - 1) Triangle(b, d, c);
      }
    }
    return *this;
  }
  // An upright post of `around` sides, with a top and no foot: it stands on the pad.
  Coarse& Post(Vec3 size, Color colour, Vec3 at, int around) {
    colour_ = colour;
    const auto rim = [&](int slice, float y) {
      const float round =
          glm::two_pi<float>() * static_cast<float>(slice) / static_cast<float>(around);
      const Vec3 out{std::cos(round), 0, std::sin(round)};
      return std::pair{at + Vec3{out.x * size.x / 2, y, out.z * size.z / 2}, out};
    };
    for (int slice = 0; slice < around; ++slice) {
      const auto a = rim(slice, -size.y / 2), b = rim(slice + 1, -size.y / 2);
      const auto c = rim(slice, size.y / 2), d = rim(slice + 1, size.y / 2);
      Triangle(a, c, b);
      Triangle(b, c, d);
    }
    return *this;
  }
  // A blade: a pointed cone of `around` sides, leaning by `turn`.
  Coarse& Blade(Vec3 size, Color colour, Vec3 at, int around, Vec3 turn) {
    colour_ = colour;
    const glm::mat4 pose = Pose(at, turn);
    const Vec3 tip = Vec3(glm::vec3(pose * glm::vec4(0, size.y / 2, 0, 1)));
    for (int slice = 0; slice < around; ++slice) {
      const auto foot = [&](int i) {
        const float round =
            glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(around);
        const Vec3 out{std::cos(round), 0, std::sin(round)};
        return std::pair{Vec3(glm::vec3(pose * glm::vec4(out.x * size.x / 2, -size.y / 2,
                                                         out.z * size.z / 2, 1))),
                         glm::normalize(Vec3(glm::vec3(pose * glm::vec4(out, 0))))};
      };
      const auto a = foot(slice), b = foot(slice + 1);
      Triangle(a, b, {tip, glm::normalize(a.second + b.second)});
    }
    return *this;
  }
  Coarse& In(Color colour) {
    colour_ = colour;
    return *this;
  }
  std::shared_ptr<const Mesh> Built() {
    mesh_.JoinEqualCorners();
    return std::make_shared<const Mesh>(std::move(mesh_));
  }

 private:
  using Corner = std::pair<Vec3, Vec3>;
  static glm::mat4 Pose(Vec3 at, Vec3 turn) {
    return glm::translate(glm::mat4(1), at) * glm::mat4_cast(Quat(glm::radians(glm::vec3(turn))));
  }
  // Wound anticlockwise seen from outside, whichever way its corners came.
  void Triangle(Corner a, Corner b, Corner c) {
    const Vec3 face = glm::cross(b.first - a.first, c.first - a.first);
    if (glm::dot(face, a.second + b.second + c.second) < 0) std::swap(b, c);
    mesh_.AddTriangle(mesh_.AddVertex(a.first, a.second, colour_),
                      mesh_.AddVertex(b.first, b.second, colour_),
                      mesh_.AddVertex(c.first, c.second, colour_));
  }
  Mesh mesh_;
  Color colour_ = kWhite;
};

// A flower's five petals round its middle, `reach` out and `height` up, each tipped up by `tilt`
// degrees.
void FivePetals(Coarse& toy, Color colour, Vec3 size, float reach, float height, float tilt) {
  for (int petal = 0; petal < 5; ++petal) {
    const float angle = 72.f * static_cast<float>(petal);
    const float r = glm::radians(angle);
    toy.In(colour).Ball(size, {reach * std::cos(r), height, reach * std::sin(r)}, 5, 2,
                        {0, -angle, tilt});
  }
}

std::shared_ptr<const Mesh> BuildDecoration(int index) {
  Coarse toy;
  switch (index % kDecorationCount) {
    case 0:  // a blue toadstool with white spots: neither button's colour, on any pad
      toy.Post({0.14f, 0.28f, 0.14f}, Color::Hex(0xfff8e8), {0, 0.14f, 0}, 6);
      toy.In(Color::Hex(0x4db5f5)).Ball({0.4f, 0.24f, 0.4f}, {0, 0.3f, 0}, 8, 4);
      for (const Vec3 spot :
           {Vec3{0.1f, 0.38f, 0.08f}, Vec3{-0.1f, 0.38f, -0.04f}, Vec3{0.02f, 0.41f, -0.12f}}) {
        toy.In(kWhite).Ball(Even(0.08f), spot, 4, 2);
      }
      break;
    case 1:  // a blue flower, its petals a cup round a white middle, a flower from any side
      toy.Post({0.04f, 0.4f, 0.04f}, Color::Hex(0x2f8f46), {0, 0.2f, 0}, 4);
      FivePetals(toy, Color::Hex(0x4db5f5), {0.14f, 0.05f, 0.1f}, 0.09f, 0.45f, 35);
      toy.In(kWhite).Ball(Even(0.09f), {0, 0.44f, 0}, 5, 3);
      break;
    case 2:  // a tuft of grass
      for (int blade = 0; blade < 4; ++blade) {
        toy.Blade({0.1f, 0.4f, 0.1f}, Color::Hex(0x4fbf57),
                  {0.08f * static_cast<float>(blade - 2), 0.2f, 0}, 4,
                  {0, 0, 12.f * static_cast<float>(blade - 1.5f)});
      }
      break;
    case 3: {  // a ladybird: a red dome with black spots, a black head and white eyes
      const Color black = Color::Hex(0x2a2d3a);
      toy.In(Color::Hex(0xff3b3b)).Ball({0.34f, 0.2f, 0.4f}, {0, 0.08f, 0}, 8, 3);
      toy.In(black).Ball({0.18f, 0.14f, 0.14f}, {0, 0.07f, 0.2f}, 6, 3);
      for (const Vec3 spot : {Vec3{0.08f, 0.16f, 0.06f}, Vec3{-0.08f, 0.16f, 0.06f},
                              Vec3{0.09f, 0.15f, -0.09f}, Vec3{-0.09f, 0.15f, -0.09f}}) {
        toy.In(black).Ball({0.08f, 0.05f, 0.08f}, spot, 4, 2);
      }
      for (const float side : {-1.f, 1.f}) {
        toy.In(kWhite).Ball(Even(0.045f), {side * 0.045f, 0.11f, 0.26f}, 4, 2);
      }
      break;
    }
    case 4:  // a clover: three round green leaves on a short stalk
      toy.Post({0.04f, 0.22f, 0.04f}, Color::Hex(0x2f8f46), {0, 0.11f, 0}, 4);
      for (int leaf = 0; leaf < 3; ++leaf) {
        const float angle = glm::radians(120.f * static_cast<float>(leaf) + 30);
        toy.In(Color::Hex(0x6fd673))
            .Ball({0.17f, 0.05f, 0.17f}, {0.09f * std::cos(angle), 0.23f, 0.09f * std::sin(angle)},
                  6, 3);
      }
      break;
    default:  // a white daisy, its petals a cup round a green middle
      toy.Post({0.04f, 0.26f, 0.04f}, Color::Hex(0x2f8f46), {0, 0.13f, 0}, 4);
      for (int petal = 0; petal < 6; ++petal) {
        const float angle = 60.f * static_cast<float>(petal);
        const float r = glm::radians(angle);
        toy.In(kWhite).Ball({0.13f, 0.05f, 0.09f}, {0.09f * std::cos(r), 0.3f, 0.09f * std::sin(r)},
                            5, 2, {0, -angle, 30});
      }
      toy.In(Color::Hex(0x9be27a)).Ball(Even(0.1f), {0, 0.3f, 0}, 5, 3);
      break;
  }
  return toy.Built();
}

std::shared_ptr<const Mesh> BuildPondToy(int index) {
  Coarse toy;
  switch (index % kPondToyCount) {
    case 0: {  // a clump of reeds, two with brown heads
      const Color reed = Color::Hex(0x4fbf57);
      for (int blade = 0; blade < 4; ++blade) {
        const float lean = 14.f * (static_cast<float>(blade) - 1.5f);
        toy.Blade({0.14f, 0.9f + 0.15f * static_cast<float>(blade % 2), 0.14f}, reed,
                  {0.12f * (static_cast<float>(blade) - 1.5f), 0.42f, 0.05f * (blade % 2)}, 4,
                  {0, 0, -lean});
      }
      for (const float side : {-1.f, 1.f}) {
        toy.Post({0.04f, 0.8f, 0.04f}, Color::Hex(0x2f8f46), {side * 0.07f, 0.4f, -0.06f}, 4);
        toy.In(Color::Hex(0xa0683a)).Ball({0.1f, 0.26f, 0.1f}, {side * 0.07f, 0.86f, -0.06f}, 5, 3);
      }
      break;
    }
    case 1:  // a round grey stone, a smaller one leaning on it
      toy.In(Color::Hex(0xb8c2cc)).Ball({0.9f, 0.42f, 0.8f}, {0, 0.06f, 0}, 9, 4);
      toy.In(Color::Hex(0xd2d9e0)).Ball({0.44f, 0.26f, 0.4f}, {0.42f, 0.02f, 0.22f}, 7, 3);
      break;
    default:  // a pink flower on a round green leaf
      toy.In(Color::Hex(0x6fd673)).Ball({1.0f, 0.06f, 1.0f}, {}, 10, 3);
      FivePetals(toy, Color::Hex(0xff9fc8), {0.24f, 0.08f, 0.16f}, 0.13f, 0.1f, 25);
      toy.In(Color::Hex(0xffe066)).Ball(Even(0.12f), {0, 0.12f, 0}, 5, 3);
      break;
  }
  return toy.Built();
}

// Each toy of a kind is built once, all of them the first time any is asked for.
template <int kCount, std::shared_ptr<const Mesh> (*kBuild)(int)>
std::shared_ptr<const Mesh> BuiltOnce(int index) {
  static const std::array<std::shared_ptr<const Mesh>, kCount> built = [] {
    std::array<std::shared_ptr<const Mesh>, kCount> all;
    for (int i = 0; i < kCount; ++i) all[i] = kBuild(i);
    return all;
  }();
  return built[index % kCount];
}

}  // namespace

std::shared_ptr<const Mesh> PondToy(int index) {
  return BuiltOnce<kPondToyCount, BuildPondToy>(index);
}

std::shared_ptr<const Mesh> Decoration(int index) {
  return BuiltOnce<kDecorationCount, BuildDecoration>(index);
}

std::shared_ptr<const Mesh> FinishFlag() {
  // Only the flag stands on the finish: the pad's whole top stays in its own colour, red or
  // yellow as plainly as any other pad's, for the last hop is chosen by its colour too.
  std::vector<ModelPart> parts;
  // The flag: an upright pole behind the hopper and to the right of it on the screen, and a red
  // flag waving out from its top, away from the hopper, in three panels turned to and fro, face on
  // to the camera that looks down the path's diagonal, and narrowing to its end.
  const Vec3 right = Vec3{1, 0, -1} * 0.7071f, back = Vec3{1, 0, 1} * 0.7071f;
  const Vec3 pole = right * 0.85f + back * 0.15f;
  parts.push_back(
      {Shape::Cylinder, {0.08f, 1.4f, 0.08f}, Color::Hex(0xc98b3c), pole + Vec3{0, 0.75f, 0}});
  parts.push_back({Shape::Sphere, Even(0.14f), Color::Hex(0xffc62e), pole + Vec3{0, 1.47f, 0}});
  Vec3 from = pole + Vec3{0, 1.2f, 0};
  constexpr float kPanel = 0.19f;
  for (int i = 0; i < 3; ++i) {
    const float yaw = 45 + (i % 2 == 0 ? 22.f : -22.f);
    const Vec3 along{std::cos(glm::radians(yaw)), -0.08f, -std::sin(glm::radians(yaw))};
    parts.push_back({Shape::RoundedBox,
                     {kPanel + 0.02f, 0.42f - 0.08f * static_cast<float>(i), 0.04f},
                     Color::Hex(0xff5d6c),
                     from + along * (kPanel / 2),
                     {0, yaw, 0},
                     0.015f});
    from += along * kPanel;
  }
  return arcade::SharedModel(parts, kPadOutline);
}

// The game's own coin, as its counter draws it: a green coin, paler in the middle, with a pink
// flower and its yellow heart on both faces, drawn round in a deeper green.
std::shared_ptr<const Mesh> Coin() {
  const Color petal = Color::Hex(0xff9fb2);
  std::vector<ModelPart> parts{
      {Shape::Cylinder, {0.8f, 0.14f, 0.8f}, Color::Hex(0x6fd673), {}, {90, 0, 0}},
      Unrimmed({Shape::Cylinder, {0.56f, 0.16f, 0.56f}, Color::Hex(0xa8eaa0), {}, {90, 0, 0}}),
  };
  for (const float face : {-1.f, 1.f}) {
    const float z = face * 0.085f;
    parts.push_back(Unrimmed({Shape::Sphere, {0.18f, 0.26f, 0.03f}, petal, {0, 0.12f, z}}));
    parts.push_back(Unrimmed({Shape::Sphere, {0.18f, 0.26f, 0.03f}, petal, {0, -0.12f, z}}));
    parts.push_back(Unrimmed({Shape::Sphere, {0.26f, 0.18f, 0.03f}, petal, {0.12f, 0, z}}));
    parts.push_back(Unrimmed({Shape::Sphere, {0.26f, 0.18f, 0.03f}, petal, {-0.12f, 0, z}}));
    parts.push_back(Unrimmed(
        {Shape::Sphere, {0.12f, 0.12f, 0.03f}, Color::Hex(0xffe27a), {0, 0, face * 0.1f}}));
  }
  return arcade::SharedModel(parts, kPadOutline);
}

// The glints of a coin picked up: little round lights, white and pale gold, each a soft ball.
std::shared_ptr<const Mesh> Glimmer(bool gold) {
  const std::vector<ModelPart> parts{
      {Shape::Sphere, Even(0.16f), gold ? Color::Hex(0xffe89a) : Color::Hex(0xfffbea)},
      {Shape::Sphere, Even(0.08f), kWhite, {0, 0, 0.06f}},
  };
  return arcade::SharedModel(parts);
}

namespace {

// Broad squares of water, and over them every few small squares a paler ripple, from `ripplesFrom`
// on along z. The fog, worked out at the corners, goes with the distance along the view, so broad
// squares take it as well.
constexpr float kNoRipples = 1e9f;

Mesh WaterFrom(float ripplesFrom) {
  constexpr float kFrom = -64, kTo = 192;
  constexpr float kBroad = 16, kRipple = 4;
  const Vec3 up{0, 1, 0};
  Mesh mesh;
  const auto square = [&](float x, float z, float size, float y, Color colour) {
    const auto a = mesh.AddVertex({x, y, z}, up, colour);
    const auto b = mesh.AddVertex({x, y, z + size}, up, colour);
    const auto c = mesh.AddVertex({x + size, y, z + size}, up, colour);
    const auto d = mesh.AddVertex({x + size, y, z}, up, colour);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
  };
  for (float z = kFrom; z < kTo; z += kBroad) {
    for (float x = kFrom; x < kTo; x += kBroad) square(x, z, kBroad, 0, Color::Hex(0x4db5f5));
  }
  const int ripples = static_cast<int>((kTo - kFrom) / kRipple);
  for (int row = 0; row < ripples; ++row) {
    const float z = kFrom + kRipple * static_cast<float>(row);
    if (z < ripplesFrom) continue;
    for (int column = 0; column < ripples; ++column) {
      if ((row * 7 + column * 3) % 11 != 0) continue;
      square(kFrom + kRipple * static_cast<float>(column), z, kRipple, 0.02f, Color::Hex(0x6cc8f8));
    }
  }
  // Neighbouring squares share their corners.
  mesh.JoinEqualCorners();
  return mesh;
}

}  // namespace

// Plain: pale squares of ripples, lying corner on to the camera, would read as drifting diamonds
// round the path. The glints and lily leaves are the pond's life.
std::shared_ptr<const Mesh> Water() {
  static const auto built = std::make_shared<const Mesh>(WaterFrom(kNoRipples));
  return built;
}

std::shared_ptr<const Mesh> FarRippledWater() {
  static const auto built = std::make_shared<const Mesh>(WaterFrom(4));
  return built;
}

// Water thrown up where the hopper went under: two ripples spreading in the pond's own blues, open
// in the middle, where the hopper's head and arms stand out of the water.
std::shared_ptr<const Mesh> Splash() {
  const std::vector<ModelPart> parts{
      {Shape::Tube, {1.5f, 1.5f, 0.04f}, Color::Hex(0x7fcdf8), {0, 0.02f, 0}, {90, 0, 0}, 0, 0.88f},
      {Shape::Tube,
       {1.05f, 1.05f, 0.05f},
       Color::Hex(0xa6ddfb),
       {0, 0.03f, 0},
       {90, 0, 0},
       0,
       0.82f},
  };
  return arcade::SharedModel(parts, kFlierOutline);
}

// Where a hopper stands in the pond: a wavy line of blue-white froth hugging its body at the
// surface, lumps that overlap it, so that it goes into the water along a ripple rather than ending
// in a straight cut, and two thin blue ripples spreading round it on the water.
std::shared_ptr<const Mesh> Waterline() {
  std::vector<ModelPart> parts;
  for (const auto& [across, colour] :
       {std::pair{1.7f, Color::Hex(0x8fd6fb)}, {2.3f, Color::Hex(0x9edcfb)}}) {
    parts.push_back(
        {Shape::Tube, {across, across, 0.03f}, colour, {0, 0.02f, 0}, {90, 0, 0}, 0, 0.9f});
  }
  constexpr int kLumps = 18;
  for (int i = 0; i < kLumps; ++i) {
    const float angle = glm::radians(360.f / kLumps * static_cast<float>(i));
    const float size = i % 2 == 0 ? 0.2f : 0.16f;
    const float out = i % 2 == 0 ? 0.27f : 0.29f;
    parts.push_back({Shape::Sphere,
                     {size, size * 0.4f, size},
                     Color::Hex(i % 2 == 0 ? 0xc4ecfe : 0x9edcfb),
                     {out * std::cos(angle), 0.03f, out * std::sin(angle)}});
  }
  return arcade::SharedModel(parts, kFlierOutline);
}

std::shared_ptr<const Mesh> Shadow(Color on) {
  const Color deep = Lerp(on, OutlineTone(on), 0.45f);
  const std::vector<ModelPart> parts{
      {Shape::Cylinder, {1.0f, 0.01f, 1.0f}, Lerp(on, deep, 0.55f), {}},
      {Shape::Cylinder, {0.74f, 0.012f, 0.74f}, deep, {0, 0.002f, 0}},
  };
  return arcade::SharedModel(parts);
}

// One drop of the splash: a small, clear blue drop of water, longer than it is wide, with a white
// shine.
std::shared_ptr<const Mesh> SplashDrop() {
  const std::vector<ModelPart> parts{
      {Shape::Sphere, {0.1f, 0.15f, 0.1f}, Color::Hex(0x78cdfb), {}},
      Unrimmed({Shape::Sphere, Even(0.04f), kWhite, {-0.02f, 0.04f, 0.04f}}),
  };
  return arcade::SharedModel(parts);
}

// A lily leaf floating further off, pale and soft so that the pads of the path stand out from it:
// a notch, a softly wavy edge a shade deeper and no hard rim.
std::shared_ptr<const Mesh> LilyPad() {
  static std::weak_ptr<const Mesh> built;
  if (std::shared_ptr<const Mesh> kept = built.lock()) return kept;
  const Color leaf = Paler(Color::Hex(0x6fd673));
  const Color edge = Lerp(leaf, Color::Hex(0x4fbf57), 0.35f);
  // A darker edge showing round the leaf, scalloped by seven round lobes.
  std::vector<float> lobes;
  for (int i = 0; i < 7; ++i) lobes.push_back(48.f + 44.f * static_cast<float>(i));
  const WavyEdge under{0.59f, 0.52f, 0.11f, 0.11f, lobes};
  const WavyEdge top{0.55f, 0, 1, 1, {}};
  const auto made = [&](int steps) {
    auto mesh = std::make_shared<Mesh>(WavyLayer(top, -0.025f, 0.025f, 30, 360, steps, leaf));
    mesh->Append(WavyLayer(under, -0.04f, 0, 32, 358, steps, edge), glm::mat4(1));
    mesh->Bounds();
    return mesh;
  };
  std::shared_ptr<Mesh> pad = made(48);
  pad->plainer = made(32);
  built = pad;
  return pad;
}

// A soft glint of light on the water: a pale oval lying flat, with a smaller, paler one in it.
std::shared_ptr<const Mesh> Glint() {
  const std::vector<ModelPart> parts{
      {Shape::Cylinder, {1.6f, 0.01f, 0.5f}, Color::Hex(0x7fcdf8), {}},
      {Shape::Cylinder, {0.9f, 0.012f, 0.24f}, Color::Hex(0xa9e0fc), {0.1f, 0.005f, 0}},
  };
  return arcade::SharedModel(parts);
}

std::shared_ptr<const Mesh> Island() {
  const std::vector<ModelPart> parts{
      {Shape::Sphere, {5, 1.6f, 4}, Color::Hex(0xffe3a3), {0, -0.3f, 0}},
      {Shape::Sphere, {3.6f, 1.8f, 3}, Color::Hex(0x6fd673), {0.2f, 0.2f, 0}},
      {Shape::Cylinder, {0.2f, 1.8f, 0.2f}, Color::Hex(0xb9834a), {-0.6f, 1.6f, 0.2f}},
      {Shape::Sphere, {1.6f, 1.3f, 1.6f}, Color::Hex(0x2f8f46), {-0.6f, 2.8f, 0.2f}},
  };
  return arcade::SharedModel(parts);
}

// Upright, its face on +z, toward the camera that it looks at.
std::shared_ptr<const Mesh> ButterflyBody(bool worried) {
  const Color purple = Color::Hex(0x8a5aa8);
  std::vector<ModelPart> parts{
      {Shape::Capsule, {0.13f, 0.5f, 0.13f}, purple, {0, -0.05f, 0}},
      {Shape::Sphere, Even(0.2f), purple, {0, 0.26f, 0.02f}},
  };
  for (const float side : {-1.f, 1.f}) {
    parts.push_back(Unrimmed({Shape::Sphere, Even(0.08f), kWhite, {side * 0.05f, 0.29f, 0.1f}}));
    parts.push_back(Unrimmed({Shape::Sphere, Even(0.04f), kInk, {side * 0.05f, 0.29f, 0.13f}}));
    // Antennae thick enough to stay whole lines on the screen, each with a round knob at its tip.
    parts.push_back(Unrimmed({Shape::Cylinder,
                              {0.026f, 0.24f, 0.026f},
                              kInk,
                              {side * 0.06f, 0.44f, 0.02f},
                              {0, 0, side * -22}}));
    const float lean = glm::radians(22.f);
    parts.push_back(Unrimmed(
        {Shape::Sphere,
         Even(0.065f),
         kInk,
         {side * (0.06f + 0.12f * std::sin(lean)), 0.44f + 0.12f * std::cos(lean), 0.02f}}));
    if (worried) {
      // A brow over each eye, high at the middle of the face and drooping to the side.
      parts.push_back(Unrimmed({Shape::RoundedBox,
                                {0.09f, 0.022f, 0.02f},
                                kInk,
                                {side * 0.055f, 0.345f, 0.1f},
                                {0, 0, -side * 24},
                                0.008f}));
    }
  }
  // At a loss, a little frown under its eyes, the top of a ring.
  if (worried) {
    parts.push_back(Unrimmed(
        {Shape::Tube, {0.07f, 0.07f, 0.02f}, kInk, {0, 0.18f, 0.1f}, {}, 0, 0.5f, 20, 160}));
  }
  return arcade::SharedModel(parts, kFlierOutline);
}

// Flat discs facing the camera, to the right of the hinge: a wing is thin, and a disc costs a
// quarter of a ball's triangles. It swings about the body's upright axis.
std::shared_ptr<const Mesh> ButterflyWing() {
  const std::vector<ModelPart> parts{
      {Shape::Cylinder, {0.48f, 0.03f, 0.42f}, Color::Hex(0xff9fb2), {0.24f, 0.1f, 0}, {90, 0, 0}},
      {Shape::Cylinder,
       {0.32f, 0.035f, 0.3f},
       Color::Hex(0xffc62e),
       {0.18f, -0.16f, 0},
       {90, 0, 0}},
      Unrimmed({Shape::Cylinder, {0.13f, 0.04f, 0.12f}, kWhite, {0.3f, 0.14f, 0.01f}, {90, 0, 0}}),
  };
  return arcade::SharedModel(parts, kFlierOutline);
}

std::shared_ptr<const Mesh> BeeBody(bool worried) {
  constexpr Color kBeeYellow = Color::Hex(0xffc62e);
  std::vector<ModelPart> parts{
      {Shape::Sphere, {0.34f, 0.3f, 0.42f}, kBeeYellow, {0, 0, -0.04f}},
      {Shape::Sphere, Even(0.24f), kBeeYellow, {0, 0.03f, 0.2f}},
      {Shape::Cone, {0.06f, 0.1f, 0.06f}, kInk, {0, 0, -0.27f}, {-90, 0, 0}},
  };
  // Two dark stripes right round the body, a little wider than it: the front one just behind the
  // head, so that a bee seen head-on still shows a dark band round its face.
  for (const auto& [z, width] : {std::pair{0.12f, 0.88f}, {-0.08f, 0.98f}}) {
    parts.push_back(Unrimmed(
        {Shape::Cylinder, {0.37f * width, 0.07f, 0.33f * width}, kInk, {0, 0, z}, {90, 0, 0}}));
  }
  for (const float side : {-1.f, 1.f}) {
    parts.push_back(Unrimmed({Shape::Sphere, Even(0.07f), kWhite, {side * 0.06f, 0.07f, 0.3f}}));
    parts.push_back(Unrimmed({Shape::Sphere, Even(0.035f), kInk, {side * 0.06f, 0.08f, 0.33f}}));
    if (worried) {
      // A brow over each eye, high at the middle of the face and drooping to the side.
      parts.push_back(Unrimmed({Shape::RoundedBox,
                                {0.08f, 0.02f, 0.02f},
                                kInk,
                                {side * 0.065f, 0.13f, 0.29f},
                                {0, 0, -side * 24},
                                0.008f}));
    }
  }
  // A little smile under its eyes, or at a loss a frown, the top of the same ring.
  if (worried) {
    parts.push_back(
        {Shape::Tube, {0.1f, 0.1f, 0.02f}, kInk, {0, -0.06f, 0.315f}, {}, 0, 0.5f, 20, 160});
  } else {
    parts.push_back(
        {Shape::Tube, {0.1f, 0.1f, 0.02f}, kInk, {0, 0.01f, 0.315f}, {}, 0, 0.5f, 200, 340});
  }
  return arcade::SharedModel(parts, kFlierOutline);
}

// A round pale wing out to the side and a little back, tipped up toward the camera so that it
// shows its face even head-on, like a thin sheet of glass: a light blue, a blue outline, and a
// whiter shine inside it.
std::shared_ptr<const Mesh> BeeWing() {
  const std::vector<ModelPart> parts{
      {Shape::Cylinder,
       {0.36f, 0.02f, 0.27f},
       Color::Hex(0xcfeaff),
       {0.19f, 0, -0.04f},
       {55, 18, 0}},
      Unrimmed({Shape::Cylinder,
                {0.18f, 0.025f, 0.11f},
                Color::Hex(0xffffff),
                {0.21f, 0.01f, -0.035f},
                {55, 18, 0}}),
  };
  return arcade::SharedModel(parts, kFlierOutline);
}

}  // namespace jump::models
