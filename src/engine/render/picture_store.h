#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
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
  // Takes up pictures that the game holds and that are decoded but not yet drawn, one after
  // another for about `budget`, at least one, so that a panel that is built hidden shows without
  // waiting for its pictures to go to the graphics card. Of one of `largestPixels` or more,
  // unless a texture of its size is spare, it at most makes room, if `roomWanted`, for the frame
  // that shows it to fill: the room costs several milliseconds, the filling one or two.
  // Returns how many went up or had room made.
  int TakeUpAhead(std::chrono::microseconds budget, int largestPixels,
                  const std::function<bool(const PictureInfo&)>& roomWanted);
  // How many pictures have gone to the graphics card in all.
  int takenUp() const { return takenUp_; }
  // How many large pictures have been given room ahead of them.
  int roomsMade() const { return roomsMade_; }
  // Releases what nothing in the game holds any more, and starts on what something does.
  void Refresh(const Assets& assets);
  int loadedCount() const { return static_cast<int>(slots_.size()); }
  // How often pictures of pixels made at run time have gone to the graphics card.
  int pixelUploads() const { return pixelUploads_; }

 private:
  struct Slot {
    std::future<Cutout> decoding;
    // Taken from `decoding` but kept off the graphics card, as too large to take up ahead.
    std::optional<Cutout> decoded;
    // Made for `decoded` ahead, to be filled where it is first drawn.
    std::unique_ptr<platform::Texture> room;
    std::unique_ptr<Sprite> sprite;
  };
  // One sprite for each part of a sheet of pixels, whichever of its pictures asks: a game may make
  // a new picture of the same pixels every frame.
  struct PixelPart {
    std::weak_ptr<const PixelSheet> sheet;
    PixelRect area;
  };
  struct PixelPartOrder {
    bool operator()(const PixelPart& a, const PixelPart& b) const {
      if (a.sheet.owner_before(b.sheet) || b.sheet.owner_before(a.sheet)) {
        return a.sheet.owner_before(b.sheet);
      }
      return std::tie(a.area.x, a.area.y, a.area.width, a.area.height) <
             std::tie(b.area.x, b.area.y, b.area.width, b.area.height);
    }
  };
  struct PixelSlot {
    std::uint64_t version = 0;
    std::unique_ptr<Sprite> sprite;
  };

  // Takes the pixels up again when they have changed since.
  const Sprite& PixelSprite(const PictureInfo& picture);
  struct Job {
    const PictureInfo* picture;  // only to tell jobs apart
    std::packaged_task<Cutout()> decode;
  };

  void Enqueue(const Key& picture, bool urgent);
  void TakeUp(const std::string& name, Slot& slot);
  void Work(std::stop_token stop);

  std::filesystem::path assetFolder_;
  std::map<std::weak_ptr<const PictureInfo>, Slot, std::owner_less<>> slots_;
  std::map<PixelPart, PixelSlot, PixelPartOrder> pixelSlots_;
  int pixelUploads_ = 0;
  int takenUp_ = 0;
  int roomsMade_ = 0;
  std::mutex jobsMutex_;
  std::condition_variable_any jobAdded_;
  std::deque<Job> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace engine
