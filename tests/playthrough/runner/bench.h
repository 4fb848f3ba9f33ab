#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "support/photographer.h"

namespace playthrough {

// Draws and times every frame, and after each one a floor frame of one full-screen picture alone,
// so that each floor is taken under the same load on the machine as the frame it is set against.
class Bench {
 public:
  Bench(Game& game, Photographer& camera);

  void Frame();
  // Menus and loading panels are cheap, and would flatter a level: once this has been called, only
  // the frames within levels count towards the percentiles.
  void SetInLevel(bool inLevel);
  // Notes how much memory the process holds now, and how much of it is allocated, under the label.
  void NoteMemory(std::string label);
  // One JSON object, over this run and the script's earlier runs.
  std::string Report() const;

 private:
  // Times in buckets a thousandth apart, from a microsecond to a second, so that the record of a
  // long script stays the same size and the memory it measures is the game's.
  class Distribution {
   public:
    void Add(double milliseconds);
    void Add(const Distribution& other);
    double Percentile(double share) const;

   private:
    static constexpr int kBuckets = 13818;
    std::array<std::uint32_t, kBuckets> counts_{};
    std::uint64_t total_ = 0;
  };
  struct Samples {
    Distribution floors, frames, logic;
    double longestLoad = 0;
    double peakMegabytes = 0;
  };

  Game& game_;
  Photographer& camera_;
  const Picture floor_;  // held throughout, so that no scene change releases it
  std::unique_ptr<Samples> samples_ = std::make_unique<Samples>();
  struct Note {
    std::string label;
    double megabytes;
    double allocatedMegabytes;
  };
  std::vector<Note> memory_;
  bool counting_ = true;
  bool sawLevel_ = false;
};

}  // namespace playthrough
