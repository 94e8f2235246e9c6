/*
 * Plays named clips through SDL_mixer, loading each on first use and keeping it until the object
 * is destroyed. The flag open is set as the constructor's last step, and while it is false the
 * other methods leave the mixer alone. Play then still looks for the clip's file, so a missing
 * sound is reported on a silent machine too.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/system/debug_log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zk::platform {
namespace {
constexpr int Channels = 16;
int MixerVolume(float volume) {
    // Volumes outside 0..1 are clamped; 0.5 becomes 64 of the mixer's 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::SdlAudio(std::filesystem::path folder, bool silent) : soundFolder(std::move(folder)) {
    if (silent) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugLog::Line(std::string("no sound device, running silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        DebugLog::Line(std::string("no sound device, running silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // This is also the limit of sounds heard at once: with all channels busy, Play returns -1.
    Mix_AllocateChannels(Channels);
    open = true;
}

SdlAudio::~SdlAudio() {
    if (!open) return;
    // Playing channels use the chunks, so they are halted before the chunks are freed, and the
    // chunks are freed before the mixer closes.
    Mix_HaltChannel(-1);
    clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudio::ClipPath(const std::string& name) const {
    // When both files exist, the .wav is taken.
    for (const char* extension : {".wav", ".ogg"}) {
        auto path = soundFolder / (name + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) {
    if (auto found = clips.find(name); found != clips.end()) return found->second.get();
    const auto path = ClipPath(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.string().c_str());
    if (chunk == nullptr) {
        // A failed load is not stored in clips, so the next request tries the file again; only the
        // report is limited to one for each name.
        ReportMissing(name);
        return nullptr;
    }
    return clips.emplace(name, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).first->second.get();
}

void SdlAudio::ReportMissing(const std::string& name) {
    if (missing.insert(name).second) DebugLog::Failure("sound not found: " + name);
}

bool SdlAudio::HasClip(const std::string& name) {
    if (!open) return !ClipPath(name).empty();
    return clips.contains(name) || !ClipPath(name).empty();
}

int SdlAudio::Play(const std::string& name, float volume, bool loop) {
    if (!open) {
        if (ClipPath(name).empty()) ReportMissing(name);
        return -1;
    }
    Mix_Chunk* chunk = Clip(name);
    if (chunk == nullptr) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A channel keeps the volume of the sound it played before, so it is set for each new one,
    // once the mixer has chosen the channel.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    return channel;
}

void SdlAudio::Stop(int channel) {
    if (open && channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::Playing(int channel) const { return open && channel >= 0 && Mix_Playing(channel) != 0; }

void SdlAudio::SetChannelVolume(int channel, float volume) {
    if (open && channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::SetListenerVolume(float volume) {
    // Kept on a silent device as well, so ListenerVolume returns what was set.
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (open) Mix_MasterVolume(MixerVolume(listenerVolume));
}

} // namespace zk::platform
