#pragma once
// Sound: sources play clips by name (the backend finds <share>/Sounds/NAME.wav or .ogg) through the
// backend; the listener's volume (0..1) scales everything. Without a backend every call is silent.
#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

namespace zk::platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns a channel handle, or -1 when nothing plays.
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool Playing(int channel) const = 0;
    virtual void SetListenerVolume(float volume) = 0;
};

class Audio {
public:
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend* Backend();
    // Plays through the backend (nothing without one); a channel handle or -1.
    static int PlayClip(const std::string& clip, float volume, bool loop = false);
};

class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume); // clamped to 0..1
};

class AudioSource : public Behaviour {
public:
    explicit AudioSource(std::string clipName = {}, float startVolume = 1)
        : clip(std::move(clipName)), volume(startVolume) {}

    const std::string& Clip() const { return clip; }
    void SetClip(std::string value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // Nothing when muted or without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    std::string clip;
    float volume;
    bool mute = false;
    bool loop = false;
    int channel = -1;
};

} // namespace zk::platform
