/*
 * Keeps named floats and matrices in one store shared by the whole program, and works out from
 * them the bend that moves distant points. A ShaderBend holds copies, so values set or cleared
 * after it was taken do not reach it.
 */
#include "engine/render/shader_values.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Values {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, glm::mat4, std::less<>> matrices;
};

Values& Shared() {
  static Values values;
  return values;
}

}  // namespace

void SetShaderFloat(const std::string& name, float value) { Shared().floats[name] = value; }

void SetShaderMatrix(const std::string& name, const glm::mat4& value) {
  Shared().matrices[name] = value;
}

float ShaderFloat(const std::string& name) {
  const auto found = Shared().floats.find(name);
  return found == Shared().floats.end() ? 0 : found->second;
}

bool HasShaderMatrix(const std::string& name) { return Shared().matrices.contains(name); }

glm::mat4 ShaderMatrix(const std::string& name) {
  const auto found = Shared().matrices.find(name);
  return found == Shared().matrices.end() ? glm::mat4(1) : found->second;
}

void ClearShaderValues() { Shared() = {}; }

Vec3 BentByTheShader(Vec3 world) { return TheShadersBend()(world); }

ShaderBend TheShadersBend() {
  // Cutting the matrix to 3x3 drops its translation, which would otherwise add to the move.
  return {ShaderFloat("_HORIZON"), ShaderFloat("_SPREAD"),
          glm::mat3(ShaderMatrix("_Camera2World")) *
              glm::vec3(ShaderFloat("_BEND_X"), ShaderFloat("_BEND_Y"), 0)};
}

Vec3 ShaderBend::operator()(Vec3 world) const {
  // Without the clamp, the square would also move points before the horizon. With horizon 10 and
  // spread 0.5, z 14 lies 4 beyond and moves by 8 times `across`.
  const float beyond = std::max(world.z - horizon, 0.f);
  return world + Vec3(across * (spread * beyond * beyond));
}

}  // namespace engine
