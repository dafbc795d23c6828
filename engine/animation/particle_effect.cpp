/*
 * Simulates small sprites and stamps them on the painter. Play throws the burst and opens the
 * stream; each update then ages and moves the particles, drops the dead and lets the stream give
 * off new ones, until Stop or the duration ends it. Random values come from dice_, whose seed
 * depends on the order in which effects are built, so the same order gives the same show.
 */
#include "engine/animation/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/shared.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/painter.h"

namespace plume {
namespace {

// In shares of a particle's life.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.4f;

constexpr float kPrewarmStep = 0.1f;

/// Gives every effect a different start, and the same one in every run.
struct Seeds {
    // The step is odd, so with the wrap-around no start repeats within 2^32 effects.
    uint32_t Next() { return last += 0x9E3779B9U; }
    uint32_t last = 0;
};

}  // namespace

ParticleEffect::ParticleEffect(ParticleOptions options)
    : options_(std::move(options)), sprite_(GetSprite(options_.sprite)), dice_(Shared<Seeds>().Next()) {
    // Room for the burst and for the most that the stream has alive at once: a burst of 10 and 20
    // a second for 0.75 s make 10 + 15 + 1 = 26.
    particles_.reserve(options_.burst + static_cast<size_t>(options_.rate * options_.life.max) + 1);
}

void ParticleEffect::Play() {
    isStreaming_ = options_.rate > 0;
    streamTime_ = 0;
    const int warmUpSteps = options_.prewarms ? static_cast<int>(options_.life.max / kPrewarmStep) : 0;
    // Runs the stream for about one longest life, so 0.75 s makes 7 steps. It comes before the
    // burst, whose particles would otherwise start out aged.
    for (int step = 0; step < warmUpSteps; ++step) Advance(kPrewarmStep);
    streamTime_ = 0;
    for (int i = 0; i < options_.burst; ++i) Emit();
}

void ParticleEffect::OnEnable() {
    if (options_.playsOnEnable && !IsAlive()) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
    particles_.clear();
}

void ParticleEffect::OnUpdate() {
    if (IsAlive()) Advance(options_.onRealTime ? Time().RealDelta() : Time().Delta());
}

void ParticleEffect::Advance(float seconds) {
    // Exponential decay makes the drag independent of the frame rate: two steps of 0.05 s slow a
    // particle as much as one of 0.1 s.
    const float speedKept = std::exp(-options_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + options_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!isStreaming_) return;
    // The fraction carries over: at 20 a second and 0.016 s a step, owed_ grows by 0.32, and the
    // fourth step reaches 1.28, emits one and keeps 0.28.
    for (owed_ += options_.rate * seconds; owed_ >= 1; --owed_) Emit();
    streamTime_ += seconds;
    if (options_.duration > 0 && streamTime_ >= options_.duration) Stop();
}

void ParticleEffect::Emit() {
    constexpr ParticleOptions::Range kEitherSide{-0.5f, 0.5f};
    const float heading = (options_.direction + options_.spread * Roll(kEitherSide)) * kRadiansPerDegree;
    Particle particle{.position = options_.area * Vec2{Roll(kEitherSide), Roll(kEitherSide)},
                      .velocity = Vec2{std::cos(heading), std::sin(heading)} * Roll(options_.speed),
                      .spin = Roll(options_.spin),
                      .scale = Roll(options_.scale),
                      .life = Roll(options_.life)};
    if (particle.spin != 0) particle.rotation = Roll({0, 360});
    if (const size_t count = options_.colors.size(); count > 0) {
        particle.color = options_.colors[static_cast<size_t>(Roll({0, static_cast<float>(count)})) % count];
    }
    particles_.push_back(particle);
}

float ParticleEffect::Roll(ParticleOptions::Range range) {
    dice_ = dice_ * 1664525U + 1013904223U;
    // Drops the low 8 bits, which repeat soonest in a generator of this kind; the 24 that are left
    // fit a float exactly and give a share from 0 to just under 1.
    return Lerp(range.min, range.max, static_cast<float>(dice_ >> 8) / (1 << 24));
}

std::vector<const Sprite*> ParticleEffect::Sprites() const {
    if (sprite_ == nullptr) return {};
    return {sprite_};
}

void ParticleEffect::Draw(Painter& painter) {
    if (sprite_ == nullptr) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // At t = 0.04 the fade-in gives 0.5, and at t = 0.8 the fade-out gives 0.2 / 0.4 = 0.5.
        // Between 0.08 and 0.6 neither holds the opacity below 1.
        const float opacity = Clamp01(std::min(t / kFadeIn, (1 - t) / kFadeOut));
        const float scale = particle.scale * Lerp(1, options_.endScale, t);
        painter.Stamp(*sprite_, Affine::From(particle.position, particle.rotation, Uniform(scale)),
                      particle.color.WithAlpha(particle.color.a * opacity));
    }
}

}  // namespace plume
