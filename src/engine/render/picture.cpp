/*
 * Makes picture handles, by looking names up among the running game's assets or by decoding the
 * bytes of an image file.
 */
#include "engine/render/picture.h"

#include "engine/game.h"
#include "platform/bitmap.h"

namespace engine {

Picture::Picture(const char* name) : Picture(std::string(name)) {}
Picture::Picture(const std::string& name) : info_(Game::Current().assets.FindPicture(name)) {}

Picture Picture::Flat() { return Picture(std::string(Assets::kFlatPicture)); }

Picture Picture::FromFileBytes(std::string bytes) {
  Picture picture;
  if (const auto bitmap = platform::DecodeBitmap(bytes)) {
    // The decoded pixels are dropped and the encoded bytes kept, for CopyOf to decode again.
    picture.info_ = std::make_shared<PictureInfo>(
        PictureInfo{"", {bitmap->width, bitmap->height}, Vec2(0.5f), std::move(bytes)});
  }
  return picture;
}

}  // namespace engine
