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

Vec3 BentByTheShader(Vec3 world) {
  const float beyond = std::max(world.z - ShaderFloat("_HORIZON"), 0.f);
  const glm::vec3 bend = glm::mat3(ShaderMatrix("_Camera2World")) *
                         glm::vec3(ShaderFloat("_BEND_X"), ShaderFloat("_BEND_Y"), 0);
  return world + Vec3(bend * (ShaderFloat("_SPREAD") * beyond * beyond));
}

}  // namespace engine
