#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/graphic.h"

namespace plume {

struct Sprite;

struct ParticleOptions {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::string sprite = "sparkle";
    /// Thrown out at once when the effect is played.
    int burst = 0;
    /// Given off each second after that, for `duration` seconds or, with none, until it is stopped.
    float rate = 0;
    float duration = 0;
    /// Starts as if the stream had been running for a while: for weather.
    bool prewarms = false;

    /// The size of the rectangle around the node's pivot in which particles are born.
    Vec2 area;
    /// They set off within a fan `spread` degrees wide around `direction`.
    float direction = 90;
    float spread = 360;
    Range speed{120, 320};
    Vec2 gravity;
    /// How fast they slow down: at 1, to about a third in a second.
    float drag = 0;
    /// In seconds.
    Range life{0.5f, 0.8f};
    /// Of the sprite's own size at birth, and the factor that this has reached at death.
    Range scale{0.6f, 1};
    float endScale = 1;
    /// Degrees a second. Particles that spin are born at any angle.
    Range spin;
    /// Each particle takes one; none leaves the sprite as it is.
    std::vector<Color> colors;

    bool playsOnEnable = true;
    bool onRealTime = false;
};

/// A burst or a stream of small sprites that fade in, drift and fade out, in the node's own coordinates. It has a
/// generator of its own, so that what is only for show never disturbs the game's dice.
class ParticleEffect : public Graphic {
public:
    explicit ParticleEffect(ParticleOptions options);

    /// Throws the burst and starts the stream; particles that are under way go on.
    void Play();
    /// Ends the stream and lets its particles die.
    void Stop() { isStreaming_ = false; }
    /// Whether there are particles, or more are to come.
    bool IsAlive() const { return isStreaming_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(Painter& painter) override;
    std::vector<const Sprite*> Sprites() const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float scale = 1;
        float age = 0;
        float life = 1;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Advance(float seconds);
    void Emit();
    float Roll(ParticleOptions::Range range);

    ParticleOptions options_;
    const Sprite* sprite_;
    std::vector<Particle> particles_;
    uint32_t dice_;
    bool isStreaming_ = false;
    float streamTime_ = 0;
    /// The part of a particle that the stream has not given off yet.
    float owed_ = 0;
};

}  // namespace plume
