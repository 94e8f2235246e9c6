/*
 * Routes clip playback through one process-wide backend that may be absent. The listener volume is
 * stored here too, so a value set before a backend is attached reaches it on attachment. A source
 * keeps the channel its last Play returned and uses it to stop or query that sound.
 */
#include "platform/audio/audio.h"

#include <algorithm>

namespace zk::platform {
namespace {
struct AudioState {
    std::shared_ptr<AudioBackend> backend;
    float listenerVolume = 1;
};
AudioState& State() {
    static AudioState state;
    return state;
}
} // namespace

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    State().backend = std::move(backend);
    if (State().backend) State().backend->SetListenerVolume(State().listenerVolume);
}
AudioBackend* Audio::Backend() { return State().backend.get(); }

int Audio::PlayClip(const std::string& clip, float volume, bool loop) {
    if (!State().backend || clip.empty()) return -1;
    return State().backend->Play(clip, volume, loop);
}

float AudioListener::Volume() { return State().listenerVolume; }
void AudioListener::SetVolume(float volume) {
    State().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (State().backend) State().backend->SetListenerVolume(State().listenerVolume);
}

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }
void AudioSource::SetMute(bool value) {
    mute = value;
    if (mute) Stop();
}

void AudioSource::Play() {
    if (mute || clip.empty()) return;
    // A source holds one channel at a time: without this the old handle would be overwritten and a
    // looping clip could no longer be stopped.
    Stop();
    channel = Audio::PlayClip(clip, volume, loop);
}

void AudioSource::Stop() {
    if (channel >= 0 && Audio::Backend()) Audio::Backend()->Stop(channel);
    channel = -1;
}

bool AudioSource::IsPlaying() const {
    return channel >= 0 && Audio::Backend() && Audio::Backend()->Playing(channel);
}

} // namespace zk::platform
