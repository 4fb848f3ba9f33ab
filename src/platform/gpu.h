#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

// A large texture that is let go of is kept for a few frames, and a picture of the same size then
// takes it over: the driver spends far longer on allocating a large texture than on filling it,
// and a scene change lets go of the old scene's pictures just before it takes up the new one's.
class Texture {
 public:
  // Holding on to the pixels until `Gpu::Settle` or the frame's end, mipmaps wanted where it is
  // first drawn, as they mostly are, are made without reading the texture back.
  explicit Texture(Bitmap bitmap, bool holdPixels = false);
  // Room for a picture of this size, to be filled later: allocating is most of a large picture's
  // upload, so it can be done in a quiet frame ahead of the one that shows the picture.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  ~Texture();

  bool HoldsPixels() const { return !pixels_.empty(); }

  // Whether a texture of this size waits to be taken over, so that a picture of it goes up in
  // about the time its pixels take to copy.
  static bool IsSpare(int width, int height);

  bool Fits(const Bitmap& bitmap) const {
    return bitmap.width == width_ && bitmap.height == height_;
  }
  // Puts a bitmap that fits into the room, as the first constructor would.
  void Fill(Bitmap bitmap, bool holdPixels);

 private:
  friend class Gpu;
  void Upload();
  void KeepPixelsIf(bool holdPixels);

  unsigned name_ = 0;
  int width_ = 0, height_ = 0;
  mutable bool hasMipmaps_ = false;
  mutable std::vector<Pixel> pixels_;
};

struct Vertex {
  float x, y;  // -1 to 1 across the viewport
  float u, v;
  Pixel tint;  // premultiplied
};

// A run of triangles that are drawn the same way.
struct Batch {
  const Texture* texture;  // null for flat colour
  bool blend;
  bool mipmaps;  // slower on a software rasteriser, so only for what is drawn much reduced
  int first;
  int count;
};

// In the window's own pixels, from its bottom left corner.
struct Viewport {
  int x, y, width, height;
};

// Column by column, as GL takes it.
using Matrix = std::array<float, 16>;

// A corner of a lit, opaque mesh.
struct SolidVertex {
  float x, y, z;
  // Of unit length; shorter than a half on a toy's drawn rim, which is unlit and drawn that much
  // further from the eye, in the mesh's units.
  float nx, ny, nz;
  Pixel color;  // alpha unused
};

// A mesh on the graphics card.
class MeshBuffer {
 public:
  MeshBuffer(std::span<const SolidVertex> vertices, std::span<const std::uint32_t> indices);
  MeshBuffer(const MeshBuffer&) = delete;
  ~MeshBuffer();

 private:
  friend class Gpu;
  unsigned vertexArray_ = 0;
  unsigned buffers_[2] = {};
  int indexCount_ = 0;
};

// Where a camera draws other than the window: colour and depth, of a fixed size.
class RenderTarget {
 public:
  RenderTarget(int width, int height);
  RenderTarget(const RenderTarget&) = delete;
  ~RenderTarget();

  const int width, height;

 private:
  friend class Gpu;
  unsigned framebuffer_ = 0;
  unsigned renderbuffers_[2] = {};  // colour, depth
};

// What one camera's meshes share.
struct SolidPass {
  Matrix view, projection;
  std::array<float, 3> lightDirection;  // of unit length, the way the light shines
  float ambient;
  bool fog;
  std::array<float, 3> fogColor;
  float fogStart, fogEnd;
  // The world's bend: where it starts along z, how strongly it grows, and how far across and up.
  float horizon, spread, bendX, bendY;
  Matrix cameraToWorld, worldToCamera;
};

struct SolidDraw {
  const MeshBuffer* mesh;
  // Of the pass's own list of corners: where this draw's triangles start and how many corners they
  // have. With `first` below 0, every triangle of the mesh is drawn.
  int first;
  int count;
  Matrix model;
  std::array<float, 9> normals;  // turns the mesh's normals into the world's
  std::array<float, 3> tint;
  bool bends;
  bool mirrored;  // turned inside out by a negative scale
};

// Some of a pass's draws, and the triangles of those that give only some of their mesh's.
struct SolidBatch {
  std::span<const SolidDraw> draws;
  std::span<const std::uint32_t> indices;
};

// OpenGL ES 3, on the window that is open.
class Gpu {
 public:
  Gpu();
  Gpu(const Gpu&) = delete;
  ~Gpu();

  void Draw(const Viewport& viewport, std::span<const Vertex> vertices,
            std::span<const Batch> batches);
  // Starts the cores on what has been sent, without waiting for them.
  void Flush();
  // Meets every way of drawing sprites once, drawing nothing: the driver builds its code for a
  // way of drawing the first time it meets it, which takes a frame some milliseconds.
  void MeetSpriteStates(const Viewport& viewport);
  // Waits until everything has been drawn.
  void Finish();
  // Once a frame: deletes the textures that no picture has taken over for a while.
  void EndFrame();
  // From the framebuffer drawn to last.
  Bitmap ReadBack(const Viewport& viewport);

  // Lets go of a new texture's pixels, making its mipmaps of them first if it is to be drawn much
  // reduced.
  void Settle(const Texture& texture, bool reduced);

  // Null for the window.
  void DrawInto(const RenderTarget* target);
  // The depth within `area`, and its colour too if one is given.
  void Clear(const Viewport& area, const Pixel* color);
  // Sprites over what is there, with `whole` as the screen and only `area` of it touched.
  void DrawFlat(const Viewport& whole, const Viewport& area, std::span<const Vertex> vertices,
                std::span<const Batch> batches);
  // Seen through `area`, of which only `shown` is drawn on. `then`, if given, is asked for more
  // draws once the first are sent, and may wait for them to be made. The last are left unflushed.
  void DrawSolids(const Viewport& area, const Viewport& shown, const SolidPass& pass,
                  const SolidBatch& first, const std::function<SolidBatch()>& then = {});

 private:
  void DrawBatches(std::span<const Vertex> vertices, std::span<const Batch> batches);
  void MakeSolidProgram();
  // Sends the batch's triangles to the driver in `parts`, flushing after all but the last.
  void SendSolids(const SolidPass& pass, const SolidBatch& batch, int parts);

  // Before the first draw of a picture shown much reduced.
  void MakeMipmapsFor(std::span<const Batch> batches);
  void MakeMipmaps(const Texture& texture);

  unsigned readFramebuffer_ = 0;  // for reading a texture back
  unsigned texturedProgram_ = 0;
  unsigned flatProgram_ = 0;
  static constexpr int kVertexBuffers = 4;
  unsigned vertexArrays_[kVertexBuffers] = {};
  unsigned vertexBuffers_[kVertexBuffers] = {};
  int nextBuffer_ = 0;
  unsigned samplers_[2] = {};  // without and with mipmaps
  unsigned solidIndices_ = 0;  // a pass's own triangles, sent afresh each time
  struct SolidUniforms {
    int model, modelView, normals, view, projection, light, ambient, fog, fogColor, fogRange, bend,
        cameraToWorld, worldToCamera, tint, widths, orthographic;
  };
  // Straight, and bent beyond the horizon.
  struct SolidProgram {
    unsigned program = 0;
    SolidUniforms uniforms{};
  } solid_[2];
};

}  // namespace platform
