/*
 * Reads the baked folder's two text indexes once, on construction, and then answers lookups by
 * name from memory. The entries are shared pointers, so their use count shows whether anything
 * besides the index holds them.
 */
#include "engine/assets.h"

#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

template <class Info>
std::shared_ptr<const Info> Lookup(const Assets::Index<Info>& index, const std::string& name,
                                   std::string_view what) {
  const auto found = index.find(name);
  if (found != index.end()) return found->second;
  LogError("there is no {} \"{}\"", what, name);
  return nullptr;
}

}  // namespace

Assets::Assets(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::ifstream pictures(folder_ / "pictures.txt");
  if (!pictures) throw std::runtime_error("the pictures are missing from " + folder_.string());
  // Fields are split at white space, so a name cannot contain any, and reading stops at the first
  // record that does not parse.
  for (PictureInfo info;
       pictures >> info.name >> info.size.x >> info.size.y >> info.pivot.x >> info.pivot.y;) {
    pictures_[info.name] = std::make_shared<PictureInfo>(info);
  }
  // Added after the file is read, so it replaces any listed picture of the same name.
  const std::string flat(kFlatPicture);
  pictures_[flat] = std::make_shared<PictureInfo>(PictureInfo{flat});

  std::ifstream clips(folder_ / "sounds.txt");
  std::string kind;
  for (ClipInfo info; clips >> info.name >> info.seconds >> kind;) {
    // "music" is music and loops, "effect" is neither, and any other kind loops without being
    // music.
    info.isMusic = kind == "music";
    info.loops = kind != "effect";
    clips_[info.name] = std::make_shared<ClipInfo>(info);
  }
}

std::shared_ptr<const PictureInfo> Assets::FindPicture(const std::string& name) const {
  return Lookup(pictures_, name, "picture");
}

std::shared_ptr<const ClipInfo> Assets::FindClip(const std::string& name) const {
  return Lookup(clips_, name, "clip");
}

}  // namespace engine
