#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include "engine/assets.h"
#include "engine/render/sprite.h"

namespace engine {

// The pictures that are loaded. Files are decoded on a few worker threads, ahead of need.
class PictureStore {
 public:
  using Key = std::shared_ptr<const PictureInfo>;

  explicit PictureStore(std::filesystem::path assetFolder);

  // Starts decoding, ahead of what is merely in use.
  void Want(const Key& picture) { Enqueue(picture, true); }
  // Whether Get would not wait; the picture must be wanted.
  bool IsDecoded(const Key& picture) const;
  // Until it is decoded, or for `longest`.
  void AwaitDecoding(const Key& picture, std::chrono::microseconds longest) const;
  // Waits for it if need be. The sprite lasts until the next Refresh.
  const Sprite& Get(const Key& picture);
  // Releases what nothing in the game holds any more, and starts on what something does.
  void Refresh(const Assets& assets);
  int loadedCount() const { return static_cast<int>(slots_.size()); }

 private:
  struct Slot {
    std::future<Cutout> decoding;
    std::unique_ptr<Sprite> sprite;
  };
  struct Job {
    const PictureInfo* picture;  // only to tell jobs apart
    std::packaged_task<Cutout()> decode;
  };

  void Enqueue(const Key& picture, bool urgent);
  void Work(std::stop_token stop);

  std::filesystem::path assetFolder_;
  std::map<std::weak_ptr<const PictureInfo>, Slot, std::owner_less<>> slots_;
  std::mutex jobsMutex_;
  std::condition_variable_any jobAdded_;
  std::deque<Job> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace engine
