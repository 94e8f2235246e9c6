#pragma once
// Sound through SDL_mixer: clips by name from the share folder's Sounds/ (NAME.wav or NAME.ogg), played
// on free channels, scaled by the listener's volume. Without a sound device every call is a no-op.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace zk::platform {

class SdlAudio final : public AudioBackend {
public:
    // silent: never open a device (the pilot). Otherwise a device that cannot be opened leaves it silent.
    SdlAudio(std::filesystem::path soundFolder, bool silent);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Silent() const { return !open; }

    // True when the clip exists (on a silent device: when its file exists).
    bool HasClip(const std::string& name);
    // Plays the clip once (or looping) at volume 0..1; returns a channel handle, or -1.
    int Play(const std::string& name, float volume, bool loop) override;
    void Stop(int channel) override;
    bool Playing(int channel) const override;
    void SetChannelVolume(int channel, float volume);
    // The listener's volume, 0..1, applied over every channel.
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const { return listenerVolume; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::filesystem::path ClipPath(const std::string& name) const;
    Mix_Chunk* Clip(const std::string& name);
    void ReportMissing(const std::string& name);

    std::filesystem::path soundFolder;
    bool open = false;
    float listenerVolume = 1.0f;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips;
    std::set<std::string> missing; // reported once each
};

} // namespace zk::platform
