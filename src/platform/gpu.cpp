/*
 * Draws flat and textured triangles with OpenGL ES 3 and looks after the textures they use. A draw
 * makes any missing mipmaps, sends its corners to the next of a few buffers, then draws the
 * batches in order. All textures share two lists: large GL textures whose owners are gone, which a
 * new one of equal size takes over, and textures still holding their pixels in memory. Ending the
 * frame empties the second list and ages the first, so it belongs after each frame's drawing. The
 * lists have no lock, and the GL calls need a current context, so all this stays on one thread.
 */
#include "platform/gpu.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/gl_program.h"

namespace platform {
namespace {

// Positions arrive already in clip space. The tint is flat, so a triangle takes it whole from its
// last corner instead of blending between corners.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pictureCoordinate;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = pictureCoordinate;
  tint = vertexTint;
  gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

constexpr const char* kFlatShader = R"(#version 300 es
precision highp float;
flat in vec4 tint;
out vec4 color;
void main() { color = tint; })";

// Textures let go of, by how many frames ago.
struct Spare {
  GLuint name;
  int width, height;
  int frames = 0;
};

// EndFrame raises the count before comparing, so a spare survives 30 calls and is deleted by the
// 31st.
constexpr int kSpareFrames = 30;
constexpr int kLeastSparePixels = 512 * 512;

std::vector<Spare>& Spares() {
  static std::vector<Spare> spares;
  return spares;
}

// Textures made this frame that still hold their pixels.
std::vector<const Texture*>& Holding() {
  static std::vector<const Texture*> holding;
  return holding;
}

// Moves the pixels out, leaving the texture's own vector empty, and takes the texture off the list
// in the same step, so that the list and HoldsPixels agree.
std::vector<Pixel> TakePixels(const Texture* texture, std::vector<Pixel>& pixels) {
  std::erase(Holding(), texture);
  return std::exchange(pixels, {});
}

}  // namespace

GLuint MakeProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A shader that fails to compile also makes the link fail, so the one check after linking
    // covers both.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver cannot run OpenGL ES 3 shaders");
  return program;
}

namespace {

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalized, so a tint byte of 255 reaches the shader as 1.0, while
  // floats pass through unchanged.
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

Texture::Texture(Bitmap bitmap, bool holdPixels)
    : width_(bitmap.width), height_(bitmap.height), pixels_(std::move(bitmap.pixels)) {
  // Has to come before KeepPixelsIf, which may free the pixels that the upload reads.
  Upload();
  KeepPixelsIf(holdPixels);
}

Texture::Texture(int width, int height) : width_(width), height_(height) { Upload(); }

// The bitmap must have the texture's size, since the upload reads width times height pixels
// whatever the vector holds. Any mipmaps still show the former picture, hence the cleared flag.
void Texture::Fill(Bitmap bitmap, bool holdPixels) {
  pixels_ = std::move(bitmap.pixels);
  hasMipmaps_ = false;
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels_.data());
  KeepPixelsIf(holdPixels);
}

void Texture::KeepPixelsIf(bool holdPixels) {
  // Assigning {} would keep the memory.
  if (!holdPixels) pixels_ = std::vector<Pixel>();
  // The list keeps a bare pointer, which is why the destructor has to take it off again.
  if (HoldsPixels()) Holding().push_back(this);
}

// Leaves `name_` with storage of the right size, and with the picture in it if there are pixels.
// Without pixels, a texture taken over from the spares shows its former picture until Fill.
void Texture::Upload() {
  std::vector<Spare>& spares = Spares();
  const auto spare = std::ranges::find_if(spares, [&](const Spare& candidate) {
    return candidate.width == width_ && candidate.height == height_;
  });
  if (spare != spares.end()) {
    // Its mipmaps, if it has any, are made afresh before they are next sampled.
    name_ = spare->name;
    // Taken off the list at once, so that no two textures share a name and EndFrame cannot delete
    // it while in use.
    spares.erase(spare);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (!pixels_.empty()) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels_.data());
    }
    return;
  }
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Or the driver sets memory aside for mipmaps that most pictures never need.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels_.empty() ? nullptr : pixels_.data());
}

bool Texture::IsSpare(int width, int height) {
  return std::ranges::any_of(
      Spares(), [&](const Spare& spare) { return spare.width == width && spare.height == height; });
}

Texture::~Texture() {
  if (HoldsPixels()) std::erase(Holding(), this);
  // The area counts, not the sides: 1024 by 256 is 262144 pixels and is kept, while 500 by 500 is
  // 250000 and is deleted.
  if (width_ * height_ >= kLeastSparePixels) {
    Spares().push_back({name_, width_, height_});
  } else {
    glDeleteTextures(1, &name_);
  }
}

Gpu::Gpu()
    : texturedProgram_(MakeProgram(kVertexShader, kTexturedShader)),
      flatProgram_(MakeProgram(kVertexShader, kFlatShader)) {
  glGenVertexArrays(kVertexBuffers, vertexArrays_);
  glGenBuffers(kVertexBuffers, vertexBuffers_);
  for (int i = 0; i < kVertexBuffers; ++i) {
    glBindVertexArray(vertexArrays_[i]);
    // Each vertex array remembers the buffer bound when its attributes are described, so the
    // buffer must be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[i]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  }
  glBindVertexArray(0);

  glGenSamplers(2, samplers_);
  for (const GLuint sampler : samplers_) {
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A bound sampler overrides the texture's own filter. The first ignores mipmaps, and the
    // second picks the nearest level.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        sampler == samplers_[0] ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  }
  // Colours are premultiplied, so the source is added as it is: half-transparent white is 0.5 in
  // all four channels and lets half of what lies beneath through.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0.11f, 0.16f, 0.27f, 1);
  glGenFramebuffers(1, &readFramebuffer_);
  MakeSolidProgram();
}

Gpu::~Gpu() {
  // The list is static and outlives this object, so its textures are deleted here and it is left
  // empty.
  for (const Spare& spare : std::exchange(Spares(), {})) glDeleteTextures(1, &spare.name);
  glDeleteFramebuffers(1, &readFramebuffer_);
  glDeleteSamplers(2, samplers_);
  glDeleteVertexArrays(kVertexBuffers, vertexArrays_);
  glDeleteBuffers(kVertexBuffers, vertexBuffers_);
  glDeleteProgram(texturedProgram_);
  glDeleteProgram(flatProgram_);
  for (const SolidProgram& each : solid_) glDeleteProgram(each.program);
  glDeleteBuffers(1, &solidIndices_);
}

void Gpu::MakeMipmapsFor(std::span<const Batch> batches) {
  // Reads the texture without a null check, so a batch that asks for mipmaps must have one.
  const auto wantsMipmaps = [](const Batch& batch) {
    return batch.mipmaps && !batch.texture->hasMipmaps_;
  };
  if (std::ranges::none_of(batches, wantsMipmaps)) return;
  // Mipmaps made while drawing is still queued can keep the texture's memory in the driver for
  // good, even once the texture is deleted.
  glFlush();
  for (const Batch& batch : batches) {
    // The exchange marks the texture as it tests it, so a picture in several batches gets its
    // mipmaps once.
    if (!batch.mipmaps || std::exchange(batch.texture->hasMipmaps_, true)) continue;
    MakeMipmaps(*batch.texture);
  }
}

void Gpu::Settle(const Texture& texture, bool reduced) {
  if (!texture.HoldsPixels()) return;
  // If the mipmaps are not wanted or already exist, the pixels have no further use and are
  // dropped. Otherwise MakeMipmaps consumes them.
  if (!reduced || std::exchange(texture.hasMipmaps_, true)) {
    TakePixels(&texture, texture.pixels_);
    return;
  }
  // As in MakeMipmapsFor: nothing of this texture's may still be queued.
  glFlush();
  MakeMipmaps(texture);
}

void Gpu::MakeMipmaps(const Texture& texture) {
  // The driver would draw each level in turn, some milliseconds for a picture a few hundred pixels
  // across, where halving it here takes a fraction of one.
  Bitmap level{texture.width_, texture.height_, {}};
  // Pixels still in memory spare the readback, which would make the processor wait for the
  // graphics card.
  if (texture.HoldsPixels()) {
    level.pixels = TakePixels(&texture, texture.pixels_);
  } else {
    level.pixels.resize(static_cast<std::size_t>(texture.width_) * texture.height_);
    GLint reading = 0;
    // The caller may be reading from another framebuffer, so its binding is noted here and put
    // back afterwards.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name_,
                           0);
    glReadPixels(0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  }
  glBindTexture(GL_TEXTURE_2D, texture.name_);
  // Goes on until both sides are 1, as GL treats a texture with a gap in its levels as incomplete.
  // From 8 by 2 the levels are 4 by 1, 2 by 1 and 1 by 1, at depths 1 to 3.
  for (int depth = 1; level.width > 1 || level.height > 1; ++depth) {
    level = Halved(level);
    glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, level.pixels.data());
  }
}

void Gpu::Draw(const Viewport& viewport, std::span<const Vertex> vertices,
               std::span<const Batch> batches) {
  MakeMipmapsFor(batches);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // The viewport does not limit a clear, so the whole framebuffer is wiped, including any margin
  // around the viewport.
  glClear(GL_COLOR_BUFFER_BIT);
  DrawBatches(vertices, batches);
}

void Gpu::DrawFlat(const Viewport& whole, const Viewport& area, std::span<const Vertex> vertices,
                   std::span<const Batch> batches) {
  MakeMipmapsFor(batches);
  glViewport(whole.x, whole.y, whole.width, whole.height);
  glEnable(GL_SCISSOR_TEST);
  // Positions still refer to `whole`; the scissor alone keeps pixels outside `area` as they were.
  glScissor(area.x, area.y, area.width, area.height);
  DrawBatches(vertices, batches);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::DrawBatches(std::span<const Vertex> vertices, std::span<const Batch> batches) {
  // The driver waits for the cores to finish with a buffer before it takes as many corners again
  // into it, so each draw takes the next of a few.
  nextBuffer_ = (nextBuffer_ + 1) % kVertexBuffers;
  glBindVertexArray(vertexArrays_[nextBuffer_]);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[nextBuffer_]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  // The order matters: a later batch lands on top of earlier ones, as there is no sorting here.
  for (const Batch& batch : batches) {
    glUseProgram(batch.texture ? texturedProgram_ : flatProgram_);
    batch.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (batch.texture) {
      glBindTexture(GL_TEXTURE_2D, batch.texture->name_);
      // The flag serves as the index: false is 0, without mipmaps, and true is 1, with them.
      glBindSampler(0, samplers_[batch.mipmaps]);
    }
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  glBindVertexArray(0);
}

void Gpu::Flush() { glFlush(); }

void Gpu::MeetSpriteStates(const Viewport& viewport) {
  // Pictures whose sides are not powers of two, with mipmaps and without: the driver's code
  // depends on both.
  const Bitmap plain{3, 3, std::vector<Pixel>(9)};
  const Texture withoutMipmaps(plain), withMipmaps(plain);
  // Called directly, as DrawBatches makes no mipmaps itself and the sampler used below needs them.
  MakeMipmaps(withMipmaps);
  const Vertex corner{-1, -1, 0, 0, {}};
  const std::array<Vertex, 3> triangle{corner, corner, corner};
  std::vector<Batch> batches;
  // Flat, textured and mipmapped, each with and without blending, give six batches, all drawing
  // the same three corners.
  for (const bool blend : {false, true}) {
    batches.push_back({nullptr, blend, false, 0, 3});
    batches.push_back({&withoutMipmaps, blend, false, 0, 3});
    batches.push_back({&withMipmaps, blend, true, 0, 3});
  }
  // Nothing lies within the scissor, so no pixel changes.
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, 0, 0);
  DrawBatches(triangle, batches);
  glDisable(GL_SCISSOR_TEST);
  glFlush();
}

void Gpu::Finish() { glFinish(); }

void Gpu::EndFrame() {
  // The list is emptied as it is walked. Assigning a new vector frees the memory, and a texture
  // drawn reduced later has to be read back.
  for (const Texture* texture : std::exchange(Holding(), {}))
    texture->pixels_ = std::vector<Pixel>();
  std::erase_if(Spares(), [](Spare& spare) {
    if (++spare.frames <= kSpareFrames) return false;
    glDeleteTextures(1, &spare.name);
    return true;
  });
}

Bitmap Gpu::ReadBack(const Viewport& viewport) {
  const int width = viewport.width;
  Bitmap bitmap{width, viewport.height, std::vector<Pixel>(width * viewport.height)};
  Pixel* pixels = bitmap.pixels.data();
  // A pixel is four bytes, so rows meet GL's default alignment and need no padding.
  glReadPixels(viewport.x, viewport.y, width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL gives the bottom row first, while a Bitmap starts at the top. With five rows, 0 swaps with
  // 4 and 1 with 3, and the middle one stays.
  for (int top = 0, bottom = viewport.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels + top * width, pixels + (top + 1) * width, pixels + bottom * width);
  }
  return bitmap;
}

}  // namespace platform
