#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <GLES3/gl3.h>

#include "platform/gl_program.h"
#include "platform/gpu.h"

namespace platform {
namespace {

// Lit and fogged at the corners, which a software rasteriser pays far less for than per pixel.
// Two programs: a software rasteriser runs both sides of every branch, so the bend, which most
// meshes do without, has one of its own. The bend pushes what lies beyond the horizon across and
// up, in the camera's own axes, by the square of its distance there.
constexpr const char* kSolidVertexHead = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
uniform mat4 model, modelView, view, projection, cameraToWorld, worldToCamera;
uniform mat3 normals;
uniform vec3 light, fogColor, tint;
uniform vec2 fogRange;
uniform vec4 bend;
uniform float ambient, fog, widths, orthographic;
out vec3 shaded;
void main() {
)";

constexpr const char* kStraightPlace = R"(
  vec4 eye = modelView * vec4(position, 1.0);
)";

constexpr const char* kBentPlace = R"(
  vec4 world = model * vec4(position, 1.0);
  float beyond = max(world.z - bend.x, 0.0);
  vec4 seen = worldToCamera * world;
  seen.xy += bend.zw * bend.y * beyond * beyond;
  vec4 eye = view * (cameraToWorld * seen);
)";

constexpr const char* kSolidVertexTail = R"(
  float lit = 1.0;
  float rim = length(normal);
  if (rim > 0.5) {
    lit = ambient + (1.0 - ambient) * max(dot(normalize(normals * normal), -light), 0.0);
  } else {
    // A toy's drawn rim: unlit, and pushed back along the line of sight by the length of its
    // normal, so that it shows only where its part stands out that far from what lies behind.
    vec3 away = orthographic > 0.5 ? vec3(0.0, 0.0, -1.0) : normalize(eye.xyz);
    eye.xyz += away * rim * widths;
  }
  vec3 color = clamp(vertexColor.rgb * tint, 0.0, 1.0) * lit;
  float haze = fog * clamp((length(eye.xyz) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
  shaded = mix(color, fogColor, haze);
  gl_Position = projection * eye;
})";

constexpr const char* kSolidFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 shaded;
out vec4 color;
void main() { color = vec4(shaded, 1.0); })";

// More parts let the filling start sooner, but each flushed part costs the cores a start, some
// tenths of a millisecond on many threads, and this thread some microseconds.
constexpr int kSolidParts = 2;

// Column by column, as GL keeps them.
Matrix Times(const Matrix& a, const Matrix& b) {
  Matrix product{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
      product[column * 4 + row] = sum;
    }
  }
  return product;
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(SolidVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

MeshBuffer::MeshBuffer(std::span<const SolidVertex> vertices,
                       std::span<const std::uint32_t> indices)
    : indexCount_(static_cast<int>(indices.size())) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(SolidVertex, x));
  DescribeAttribute(1, 3, GL_FLOAT, offsetof(SolidVertex, nx));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(SolidVertex, color));
  glBindVertexArray(0);
}

MeshBuffer::~MeshBuffer() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(2, buffers_);
}

RenderTarget::RenderTarget(int width, int height) : width(width), height(height) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(2, renderbuffers_);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            renderbuffers_[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            renderbuffers_[1]);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(2, renderbuffers_);
}

void Gpu::MakeSolidProgram() {
  for (const bool bent : {false, true}) {
    const std::string source =
        std::string(kSolidVertexHead) + (bent ? kBentPlace : kStraightPlace) + kSolidVertexTail;
    SolidProgram& made = solid_[bent ? 1 : 0];
    made.program = MakeProgram(source.c_str(), kSolidFragmentShader);
    const auto at = [&made](const char* name) { return glGetUniformLocation(made.program, name); };
    made.uniforms = {at("model"),         at("modelView"), at("normals"), at("view"),
                     at("projection"),    at("light"),     at("ambient"), at("fog"),
                     at("fogColor"),      at("fogRange"),  at("bend"),    at("cameraToWorld"),
                     at("worldToCamera"), at("tint"),      at("widths"),  at("orthographic")};
  }
}

void Gpu::DrawInto(const RenderTarget* target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_ : 0);
}

void Gpu::Clear(const Viewport& area, const Pixel* color) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r / 255.f, color->g / 255.f, color->b / 255.f, 1);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
  glClearColor(0.11f, 0.16f, 0.27f, 1);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::DrawSolids(const Viewport& area, const Viewport& shown, const SolidPass& pass,
                     const SolidBatch& first, const std::function<SolidBatch()>& then) {
  if (first.draws.empty() && !then) return;
  glViewport(area.x, area.y, area.width, area.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(shown.x, shown.y, shown.width, shown.height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  for (const SolidProgram& each : solid_) {
    const SolidUniforms& u = each.uniforms;
    glUseProgram(each.program);
    glUniformMatrix4fv(u.view, 1, GL_FALSE, pass.view.data());
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, pass.projection.data());
    glUniformMatrix4fv(u.cameraToWorld, 1, GL_FALSE, pass.cameraToWorld.data());
    glUniformMatrix4fv(u.worldToCamera, 1, GL_FALSE, pass.worldToCamera.data());
    glUniform3fv(u.light, 1, pass.lightDirection.data());
    glUniform1f(u.ambient, pass.ambient);
    glUniform1f(u.fog, pass.fog ? 1 : 0);
    glUniform3fv(u.fogColor, 1, pass.fogColor.data());
    glUniform2f(u.fogRange, pass.fogStart, std::max(pass.fogEnd, pass.fogStart + 1e-3f));
    glUniform4f(u.bend, pass.horizon, pass.spread, pass.bendX, pass.bendY);
    glUniform1f(u.orthographic, pass.projection[15] == 1 ? 1 : 0);
  }
  if (!then) {
    SendSolids(pass, first, kSolidParts);
  } else {
    // The first are sent, and filled, while the rest are made.
    SendSolids(pass, first, 1);
    glFlush();
    SendSolids(pass, then(), kSolidParts - 1);
  }
  // The last part is not flushed here: what the caller draws next joins it, where a flush of its
  // own would cost the cores one more start and wait.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::SendSolids(const SolidPass& pass, const SolidBatch& batch, int parts) {
  int inUse = -1;
  if (!batch.indices.empty()) {
    if (!solidIndices_) glGenBuffers(1, &solidIndices_);
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, solidIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size_bytes()),
                 batch.indices.data(), GL_STREAM_DRAW);
  }
  const auto countOf = [](const SolidDraw& draw) {
    return draw.first < 0 ? draw.mesh->indexCount_ : draw.count;
  };
  // The driver sets up every triangle on this thread, and the other cores start filling pixels
  // only once what was set up is flushed: sent in parts, the first are filled while the rest are
  // still being set up.
  std::int64_t total = 0;
  for (const SolidDraw& draw : batch.draws) total += countOf(draw);
  std::int64_t sent = 0;
  int part = 1;
  for (const SolidDraw& draw : batch.draws) {
    // Meshes are wound anticlockwise seen from outside, which the left-handed view shows
    // clockwise.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    const int which = draw.bends ? 1 : 0;
    if (which != inUse) glUseProgram(solid_[which].program), inUse = which;
    const SolidUniforms& u = solid_[which].uniforms;
    if (draw.bends) {
      glUniformMatrix4fv(u.model, 1, GL_FALSE, draw.model.data());
    } else {
      const Matrix modelView = Times(pass.view, draw.model);
      glUniformMatrix4fv(u.modelView, 1, GL_FALSE, modelView.data());
    }
    glUniformMatrix3fv(u.normals, 1, GL_FALSE, draw.normals.data());
    glUniform3fv(u.tint, 1, draw.tint.data());
    // The model's scale, by which its rims' widths are given.
    const float* across = draw.model.data();
    glUniform1f(u.widths,
                std::sqrt(across[0] * across[0] + across[1] * across[1] + across[2] * across[2]));
    glBindVertexArray(draw.mesh->vertexArray_);
    // The element buffer belongs to the vertex array, so each draw names the one it takes.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, draw.first < 0 ? draw.mesh->buffers_[1] : solidIndices_);
    const auto offset =
        static_cast<std::uintptr_t>(std::max(draw.first, 0)) * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, countOf(draw), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    sent += countOf(draw);
    if (part < parts && sent * parts >= total * part) {
      glFlush();
      ++part;
    }
  }
  glBindVertexArray(0);
}

}  // namespace platform
