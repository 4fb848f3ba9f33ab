#pragma once

#include "engine/engine.h"

namespace tunnel {

class TunnelSegment;

// The toys of the tube, in world units. The wall is `kTubeRadius` from the axis; whatever rides or
// stands on it sits `kWallReach` from the axis, in one of `kSlots` slots of 45 degrees.
inline constexpr float kTubeRadius = 3;
inline constexpr float kWallReach = 2.3f;
inline constexpr int kSlots = 8;
inline constexpr float kSegmentLength = 4;

// One ring of the tube with its hidden threats and pickups; `threatMaterial` colours the threats.
TunnelSegment& Segment(Node& parent, int number, const std::shared_ptr<Material>& threatMaterial);
// A germ like those of the tube that only a drop can meet: the shot the tutorial teaches heals it.
Node& PracticeGermToy(Node& parent, const std::shared_ptr<Material>& material);
// A bullet, flying on by itself.
Node& BulletToy(Node& parent, Node* nozzle = nullptr);
// A short burst in the world at `at`: gold stars where the rider met a germ, and a splash of
// blue drops where a drop knocked one away.
void CrashBurst(Vec3 at);
Node& SplashBurst(Vec3 at);
// A little grey puff of nothing where a tap found the bottle empty.
Node& DryPuff(Vec3 at);
// A sparkle of gold and lilac twinkles where the rider caught a gem, to be carried along with him.
Node& GemBurst(Vec3 at);
// The same, green and gold, for a battery; blue and white for a bottle of medicine.
Node& EnergyBurst(Vec3 at);
Node& RefillBurst(Vec3 at);
// Builds the meshes of the bullet and the bursts and keeps them for as long as `node` lasts: they
// come and go in a run, and would otherwise be built again whenever none was in sight.
void HoldShotsAndBursts(Node& node);
// The hoverboards, one a board index, and the rider standing on them.
// With `eyes`, as for RiderToy.
Node& Board(Node& parent, int index, const std::optional<Box3>& eyes = {});
// Bright hearts at a ridden board's jets that lick out of its flames.
void FlickeringFlames(Node& board);
// A board's look; a locked one is washed pale and grey.
std::shared_ptr<const Mesh> BoardModel(int index, bool locked,
                                       const std::optional<Box3>& eyes = {});
// With `eyes`, where a camera that follows him lies in his own units (BuildModel).
Node& RiderToy(Node& parent, const std::optional<Box3>& eyes = {});
// Gold stars over the rider's helmet, hidden, to go round while he is dazed by a crash.
Node& DizzyStars(Node& character);
int BoardCount();

}  // namespace tunnel
