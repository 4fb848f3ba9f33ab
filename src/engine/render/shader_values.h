#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

// Values that every mesh's shader sees, set by game code before the cameras cull and draw. The lit
// shader reads "_HORIZON" (the world z where the bend starts), "_SPREAD" (how fast it grows),
// "_BEND_X" and "_BEND_Y" (how far across and up), and the matrices "_Camera2World" and
// "_World2Camera" (the axes the bend follows; the drawing camera's own while unset). A value never
// set reads 0, and a matrix the identity.
void SetShaderFloat(const std::string& name, float value);
void SetShaderMatrix(const std::string& name, const glm::mat4& value);
float ShaderFloat(const std::string& name);
// Whether it has been set since the last clearing.
bool HasShaderMatrix(const std::string& name);
glm::mat4 ShaderMatrix(const std::string& name);
void ClearShaderValues();

// Near enough where the lit shader draws a point of the world on a mesh that bends: beyond the
// horizon it is moved along the "_Camera2World" axes by the spread times the square of its depth
// beyond the horizon.
Vec3 BentByTheShader(Vec3 world);
// The same bend as it stands now, taken once for many points in a frame.
struct ShaderBend {
  float horizon, spread;
  glm::vec3 across;  // the move of one
  Vec3 operator()(Vec3 world) const;
};
ShaderBend TheShadersBend();

}  // namespace engine
