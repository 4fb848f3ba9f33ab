/*
 * Plays sounds through SDL_mixer, sending each file one of two ways by its extension: music goes
 * to the jukebox, anything else is loaded into chunks_ and played on a free channel. channels_
 * remembers which voice and chunk each channel was last given, and calls that name a voice search
 * it. Those calls go to the jukebox as well, since the number does not tell which kind of sound
 * the voice has.
 */
#include "platform/speaker.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/jukebox.h"

namespace platform {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

// The match is exact, so a file ending in ".OGG" is loaded as a chunk.
bool IsMusic(const std::filesystem::path& file) { return file.extension() == ".ogg"; }

class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
      // The message is copied before the subsystem shuts down. That happens here because a
      // constructor that throws never gets its destructor run.
      const std::runtime_error error(Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw error;
    }
    // Without the decoder, music cannot be read and is played as silence, with a warning.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    jukebox_.emplace();
  }

  // Music and chunks are freed while the device is still open, and the subsystem goes last.
  ~SdlSpeaker() override {
    jukebox_.reset();
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Play(int voice, const std::filesystem::path& file, float volume, bool loop) override {
    if (IsMusic(file)) {
      return jukebox_->Play({.voice = voice, .file = file, .volume = volume, .loop = loop});
    }
    // A file not seen before gets a null entry, and a failed load leaves it null, so the next Play
    // tries the file again.
    Mix_Chunk*& chunk = chunks_[file];
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return false;
    // -1 means any channel. A paused one still counts as taken.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return true;  // one more sound among thirty-two is not missed
    channels_[channel] = {voice, false, chunk};
    // Set before playing, or the sound could start at the volume of the channel's previous one.
    Mix_Volume(channel, MixerLevel(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return true;
  }

  void Stop(int voice) override {
    jukebox_->Stop(voice);
    OnChannelOf(voice, [](int channel) { Mix_HaltChannel(channel); });
  }

  void SetPaused(int voice, bool paused) override {
    jukebox_->SetPaused(voice, paused);
    OnChannelOf(voice, [&](int channel) {
      channels_[channel].paused = paused;
      ApplyPause(channel);
    });
  }

  void SetVolume(int voice, float volume) override {
    jukebox_->SetVolume(voice, volume);
    OnChannelOf(voice, [&](int channel) { Mix_Volume(channel, MixerLevel(volume)); });
  }

  // Each channel keeps its own pause flag, so lifting the suspension resumes only those not paused
  // themselves.
  void SetSuspended(bool suspended) override {
    suspended_ = suspended;
    jukebox_->SetSuspended(suspended);
    for (int channel = 0; channel < kChannels; ++channel) ApplyPause(channel);
  }

  void SetMasterVolume(float volume) override {
    Mix_MasterVolume(MixerLevel(volume));
    jukebox_->SetMasterVolume(volume);
  }

  bool IsSounding(const std::filesystem::path& file) const override {
    if (IsMusic(file)) return jukebox_->IsSounding(file);
    const auto loaded = chunks_.find(file);
    if (loaded == chunks_.end()) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
      // An entry outlives its sound, so a matching chunk alone does not prove that the channel is
      // busy.
      if (channels_[channel].chunk == loaded->second && Mix_Playing(channel)) return true;
    }
    return false;
  }

  void Release(const std::filesystem::path& file) override {
    if (IsMusic(file)) return jukebox_->Release(file);
    // The entry leaves the map before the chunk is freed, and the mixer halts any channel still
    // playing it.
    if (auto loaded = chunks_.extract(file)) Mix_FreeChunk(loaded.mapped());
  }

 private:
  struct Channel {
    int voice = 0;
    bool paused = false;
    const Mix_Chunk* chunk = nullptr;
  };

  template <class Work>
  void OnChannelOf(int voice, Work work) {
    // Does not stop at the first match, as a voice may have been given several channels.
    for (int channel = 0; channel < kChannels; ++channel) {
      if (channels_[channel].voice == voice) work(channel);
    }
  }

  void ApplyPause(int channel) {
    suspended_ || channels_[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  std::array<Channel, kChannels> channels_;
  std::optional<Jukebox> jukebox_;  // made once the device is open, and let go before it closes
  bool suspended_ = false;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() { return std::make_unique<SdlSpeaker>(); }

}  // namespace platform
