#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ClipInfo {
  std::string name;
  float seconds = 0;
  bool loops = false;
  bool isMusic = false;
};

// A handle to a baked sound, such as "kit/tap". Like a Picture, it logs an error for an unknown
// name, keeps its sound loaded while it is played (see Mixer::ReleaseStaleClips), and does not
// belong in a static.
class Clip {
 public:
  Clip() = default;
  Clip(const char* name) : Clip(std::string(name)) {}
  Clip(const std::string& name);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Clip&) const = default;
  std::string_view Name() const { return info_ ? info_->name : std::string_view(); }
  float Seconds() const { return info_ ? info_->seconds : 0; }
  // Made to be played round and round.
  bool Loops() const { return info_ && info_->loops; }
  bool IsMusic() const { return info_ && info_->isMusic; }

 private:
  std::shared_ptr<const ClipInfo> info_;
};

}  // namespace engine
