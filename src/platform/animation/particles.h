#pragma once
// A small particle emitter drawn in its object's rect (particles start at the rect's centre).
// Play starts emitting: a burst at once and/or a steady rate, for DurationSeconds (or until Stop when
// looping). IsPlaying while it emits or any particle is alive; IsStopped otherwise.
#include <vector>

#include "platform/render/texture.h"
#include "platform/system/platform_random.h"
#include "platform/ui/graphic.h"

namespace zk::platform {

struct ParticleSettings {
    double durationSeconds = 0.5;
    bool loop = false;
    int burstCount = 20;     // emitted at the start of each play (and each loop)
    float ratePerSecond = 0; // emitted steadily while playing
    double lifetimeSeconds = 0.6;
    float speedMin = 100, speedMax = 300; // layout units per second, in a random direction
    float sizeStart = 24, sizeEnd = 8;    // layout units
    float gravity = 0;                    // layout units per second squared, downwards
    float spawnRadius = 0;                // layout units around the centre
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
    int maxParticles = 500;
};

class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, Sprite sprite = {});

    ParticleSettings& Settings() { return settings; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    void Play();
    // Stops emitting; live particles die out.
    void Stop();
    // Stops and removes every particle.
    void Clear();
    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsStopped() const { return !IsPlaying(); }
    std::size_t ParticleCount() const { return particles.size(); }

    // The engine's animation step.
    void Advance(double deltaSeconds);
    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 position; // layout units from the rect's centre
        Vec2 velocity;
        double age = 0;
    };
    void Emit(int count);

    ParticleSettings settings;
    Sprite sprite;
    std::vector<Particle> particles;
    PlatformRandom random;
    bool emitting = false;
    double playTime = 0;
    double rateCarry = 0;
};

} // namespace zk::platform
