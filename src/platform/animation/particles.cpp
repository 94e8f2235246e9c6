/*
 * Simulates particles and draws them as one mesh of quads. Play and Advance create them through
 * Emit; Advance also moves, ages and removes them, and Draw only reads them. Positions stay in
 * layout units from the rect's centre until Draw scales them. Once emission ends, Advance goes on
 * until the last particle is gone.
 */
#include "platform/animation/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace zk::platform {

ParticleSystem::ParticleSystem(ParticleSettings s, Sprite shown)
    : settings(s), sprite(std::move(shown)), random(PlatformRandom::FromClock()) {
    raycastTarget = false;
}

void ParticleSystem::Play() {
    emitting = true;
    // Live particles from an earlier play stay and count towards maxParticles.
    playTime = 0;
    rateCarry = 0;
    Emit(settings.burstCount);
    Changed();
}

void ParticleSystem::Stop() {
    if (!emitting) return;
    emitting = false;
    Changed();
}

void ParticleSystem::Clear() {
    emitting = false;
    particles.clear();
    Changed();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        const double angle = random.NextDouble() * 2 * std::numbers::pi;
        const double speed =
            settings.speedMin + (settings.speedMax - settings.speedMin) * random.NextDouble();
        // The root spreads particles evenly over the disc: a draw of 0.25 gives half the radius,
        // which encloses a quarter of the area.
        const double radius = settings.spawnRadius * std::sqrt(random.NextDouble());
        const Vec2 dir{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
        particles.push_back({dir * static_cast<float>(radius), dir * static_cast<float>(speed), 0});
    }
}

void ParticleSystem::Advance(double delta) {
    if (!IsPlaying()) return;
    for (auto& p : particles) {
        p.age += delta;
        p.velocity.y += static_cast<float>(settings.gravity * delta);
        p.position = p.position + p.velocity * static_cast<float>(delta);
    }
    // Removal comes before emission, so the freed places can be filled in the same step.
    std::erase_if(particles, [&](const Particle& p) { return p.age >= settings.lifetimeSeconds; });
    if (emitting) {
        playTime += delta;
        // Carries fractions over: 25 a second at steps of 0.1 makes 2.5, emits 2 and keeps 0.5, so
        // the next step emits 3.
        rateCarry += settings.ratePerSecond * delta;
        const int steady = static_cast<int>(rateCarry);
        rateCarry -= steady;
        Emit(steady);
        if (playTime >= settings.durationSeconds) {
            if (settings.loop && settings.durationSeconds > 0) {
                // Keeps the overshoot: 0.52 of a 0.5 second loop becomes 0.02. A step spanning
                // several loops emits one burst.
                playTime = std::fmod(playTime, settings.durationSeconds);
                Emit(settings.burstCount);
            } else {
                emitting = false;
            }
        }
    }
    Engine::MarkChanged();
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles.empty()) return;
    Mesh mesh;
    mesh.texture = sprite.texture.get();
    RectF uv{0, 0, 1, 1};
    if (sprite.texture) {
        const float tw = static_cast<float>(sprite.texture->Width()),
                    th = static_cast<float>(sprite.texture->Height());
        // Pixels to texture fractions: x 16 and width 32 in a texture 64 wide give 0.25 and 0.5.
        uv = {sprite.source.x / tw, sprite.source.y / th, sprite.source.width / tw,
              sprite.source.height / th};
    }
    const Vec2 centre = context.rect.Center();
    for (const auto& p : particles) {
        // The lower bound avoids dividing by a lifetime of 0.
        const float life =
            static_cast<float>(std::clamp(p.age / std::max(settings.lifetimeSeconds, 1e-6), 0.0, 1.0));
        const float size = Lerp(settings.sizeStart, settings.sizeEnd, life) * context.pixelsPerUnit;
        Color c = Lerp(settings.colorStart, settings.colorEnd, life) * colour;
        c.a *= context.alpha;
        const Vec2 at = centre + p.position * context.pixelsPerUnit;
        const RectF d{at.x - size / 2, at.y - size / 2, size, size};
        // Offsets the indices to this quad: the second particle uses 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({{d.x, d.y}, {uv.x, uv.y}, c});
        mesh.vertices.push_back({{d.Right(), d.y}, {uv.Right(), uv.y}, c});
        mesh.vertices.push_back({{d.Right(), d.Bottom()}, {uv.Right(), uv.Bottom()}, c});
        mesh.vertices.push_back({{d.x, d.Bottom()}, {uv.x, uv.Bottom()}, c});
        for (int i : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(base + i);
    }
    mesh.clip = context.clip;
    context.renderer.DrawMesh(mesh);
}

} // namespace zk::platform
