/*
 * Turns pictures into sprites by way of a slot for each picture. Enqueue gives a new slot a future
 * and queues its job, a worker decodes the file into a Cutout, and Get or TakeUpAhead moves that
 * Cutout into a Sprite on the caller's thread. The mutex guards the job queue alone; the slots
 * have no lock, so the public methods belong on one thread. Pictures of run-time pixels pass the
 * queue by and are rebuilt when their sheet's version moves on.
 */
#include "engine/render/picture_store.h"

#include "engine/core/log.h"
#include "engine/render/picture_pixels.h"

namespace engine {
namespace {

constexpr unsigned kMostWorkers = 6;

}  // namespace

PictureStore::PictureStore(std::filesystem::path assetFolder)
    : assetFolder_(std::move(assetFolder)) {
  // hardware_concurrency may give 0 when the count is unknown, which the clamp lifts to one
  // worker; 16 threads give 6.
  while (workers_.size() < std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers)) {
    workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
  }
}

void PictureStore::Work(std::stop_token stop) {
  std::unique_lock lock(jobsMutex_);
  // When a stop is asked for, the wait still returns true if jobs are left, so the second test is
  // what lets a worker quit without draining the queue.
  while (jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while decoding, or the workers would take turns and Enqueue would wait for a whole
    // picture.
    lock.unlock();
    job.decode();
    lock.lock();
  }
}

void PictureStore::Enqueue(const Key& picture, bool urgent) {
  if (picture->pixels) return;
  const auto [slot, isNew] = slots_.try_emplace(picture);
  if (slot->second.sprite) return;
  const std::scoped_lock lock(jobsMutex_);
  if (isNew) {
    const auto file = assetFolder_ / "pictures" / (picture->name + ".png");
    std::packaged_task<Cutout()> decode([file, bytes = picture->fileBytes] {
      auto bitmap = bytes.empty() ? platform::LoadBitmap(file) : platform::DecodeBitmap(bytes);
      return bitmap ? Cutout(std::move(*bitmap)) : Cutout();
    });
    slot->second.decoding = decode.get_future();
    jobs_.push_back({picture.get(), std::move(decode)});
    jobAdded_.notify_one();
  }
  // A job that a worker has already taken is no longer found and is left alone. Otherwise it moves
  // to the front and the rest keep their order: with C urgent, A B C D becomes C A B D.
  const auto job = std::ranges::find(jobs_, picture.get(), &Job::picture);
  if (urgent && job != jobs_.end()) std::rotate(jobs_.begin(), job, std::next(job));
}

bool PictureStore::IsDecoded(const Key& picture) const {
  if (picture->pixels) return true;
  const Slot& slot = slots_.find(picture)->second;
  // The future comes last because get() leaves it invalid, and by then either `sprite` or
  // `decoded` is set.
  return slot.sprite || slot.decoded ||
         slot.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureStore::AwaitDecoding(const Key& picture, std::chrono::microseconds longest) const {
  if (picture->pixels) return;
  const Slot& slot = slots_.find(picture)->second;
  if (!slot.sprite && !slot.decoded) slot.decoding.wait_for(longest);
}

const Sprite& PictureStore::Get(const Key& picture) {
  if (picture->pixels) return PixelSprite(*picture);
  // Makes sure that there is a slot to find, and moves a job still queued to the front before
  // TakeUp blocks on it.
  Want(picture);
  Slot& slot = slots_.find(picture)->second;
  if (!slot.sprite) TakeUp(picture->name, slot);
  return *slot.sprite;
}

void PictureStore::TakeUp(const std::string& name, Slot& slot) {
  slot.sprite = std::make_unique<Sprite>(
      slot.decoded ? std::move(*slot.decoded) : slot.decoding.get(), true, std::move(slot.room));
  slot.decoded.reset();
  ++takenUp_;
  // An unreadable picture keeps its empty sprite, so the warning comes once for as long as the
  // slot lives.
  if (slot.sprite->shape.wholePixels.x == 0) {
    LogWarning("the picture \"{}\" cannot be read", name);
  }
}

int PictureStore::TakeUpAhead(std::chrono::microseconds budget, int largestPixels,
                              const std::function<bool(const PictureInfo&)>& roomWanted) {
  const auto start = std::chrono::steady_clock::now();
  int count = 0;
  for (auto& [held, slot] : slots_) {
    if (slot.sprite || slot.room) continue;
    if (!slot.decoded &&
        slot.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      continue;
    }
    const Key picture = held.lock();
    if (!picture) continue;
    if (!slot.decoded) slot.decoded = slot.decoding.get();
    // One that cannot be read says so when it is drawn, as before.
    const platform::Bitmap& bitmap = slot.decoded->bitmap;
    const auto pixels = static_cast<std::int64_t>(bitmap.width) * bitmap.height;
    if (pixels == 0) continue;
    // With `largestPixels` at 1048576, a 1024 x 1023 picture goes up now, while one of 1024 x 1024
    // needs a spare texture or gets room only.
    if (pixels < largestPixels || platform::Texture::IsSpare(bitmap.width, bitmap.height)) {
      TakeUp(picture->name, slot);
    } else if (roomWanted(*picture)) {
      slot.room = std::make_unique<platform::Texture>(bitmap.width, bitmap.height);
      ++roomsMade_;
    } else {
      continue;
    }
    ++count;
    // Tested only after a picture is dealt with, so even a budget of zero gets one done, and the
    // last may overrun it.
    if (std::chrono::steady_clock::now() - start >= budget) break;
  }
  return count;
}

const Sprite& PictureStore::PixelSprite(const PictureInfo& picture) {
  const PixelPart part{picture.pixels, picture.area};
  if (pixelSlots_.try_emplace(part).second) {
    std::erase_if(pixelSlots_, [](const auto& slot) { return slot.first.sheet.expired(); });
  }
  // The sprite stays the same within a frame, since pixels change only while the game plays one.
  PixelSlot& slot = pixelSlots_.find(part)->second;
  const PixelSheet& sheet = *picture.pixels;
  // A new slot's version of 0 equals that of an unchanged sheet, so the missing sprite needs its
  // own test.
  if (!slot.sprite || slot.version != sheet.version) {
    slot.sprite = std::make_unique<Sprite>(Cutout(ToBitmap(sheet, picture.area, true)));
    slot.version = sheet.version;
    ++pixelUploads_;
  }
  return *slot.sprite;
}

void PictureStore::Refresh(const Assets& assets) {
  // The index itself holds each baked picture once.
  std::erase_if(pixelSlots_, [](const auto& slot) { return slot.first.sheet.expired(); });
  std::erase_if(slots_, [](const auto& slot) {
    const Key picture = slot.first.lock();
    // Two owners are the index and the `picture` locked just above, so a count of 2 means that
    // nothing else holds it. Below, where no copy is taken, the same limit is 1.
    return !picture || (picture->fileBytes.empty() && picture.use_count() <= 2);
  });
  for (const auto& [name, picture] : assets.pictures()) {
    if (picture.use_count() > 1 && name != Assets::kFlatPicture) Enqueue(picture, false);
  }
}

}  // namespace engine
