#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/clip.h"
#include "engine/render/picture.h"

namespace engine {

// The index of the baked folder. It knows sizes and lengths without opening a picture or a clip,
// which is all that a game with no window needs.
class Assets {
 public:
  static constexpr std::string_view kFlatPicture = "flat";
  template <class Info>
  using Index = std::unordered_map<std::string, std::shared_ptr<const Info>>;

  // Throws if the folder has not been baked.
  explicit Assets(std::filesystem::path folder);

  // Both log an error for an unknown name, and give null.
  std::shared_ptr<const PictureInfo> FindPicture(const std::string& name) const;
  std::shared_ptr<const ClipInfo> FindClip(const std::string& name) const;

  const std::filesystem::path& folder() const { return folder_; }
  // An entry that only the index holds is one that nothing in the game uses.
  const Index<PictureInfo>& pictures() const { return pictures_; }
  const Index<ClipInfo>& clips() const { return clips_; }

 private:
  std::filesystem::path folder_;
  Index<PictureInfo> pictures_;
  Index<ClipInfo> clips_;
};

}  // namespace engine
