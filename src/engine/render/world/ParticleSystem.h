#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

class Sprite;

/// Emits and draws small sprites that face the viewer. Lengths are in its node's units. A pair such as `lifetime` is
/// the range from which each particle draws its own value, and a list "over life" is spread evenly from birth to death.
class ParticleSystem : public WorldRenderer {
public:
    struct Burst {
        /// Seconds into each round.
        float time = 0;
        int count = 0;

        RINGPATH_RECORD(Burst, time, count)
    };

    /// A soft dot unless given.
    OptionalRef<Sprite> sprite;
    /// Whether it plays, from the start, each time that it is switched on.
    bool playOnEnable = true;
    /// Seconds for which one round emits.
    float duration = 1;
    bool loop = false;
    bool unscaledTime = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 256;

    /// The size of the box around the node in which they are born.
    Vector3 area;
    /// Whether they stay behind when the node moves.
    bool worldSpace = false;
    Vector2 lifetime{1};
    Vector2 speed{1};
    /// Degrees in the x-y plane, anticlockwise from straight up.
    float direction = 0;
    /// Degrees to either side of the direction; 180 is all around.
    float spread = 180;
    /// Downward acceleration; negative lifts.
    float gravity = 0;
    /// How fast speed dies away, a second.
    float drag = 0;
    /// Their width.
    Vector2 size{0.2f};
    /// Degrees at birth, and degrees a second.
    Vector2 angle;
    Vector2 spin;
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    // These three also reach the systems below its node.
    /// Goes on after a pause, and otherwise begins a round.
    void Play();
    void Pause();
    /// Ends the emitting; the particles live out their time.
    void Stop();

    void Emit(int count);
    void Clear() { particles.clear(); }
    /// Not paused, and with particles alive or still to come.
    bool IsPlaying() const { return !isPaused && (isEmitting || !particles.empty()); }
    bool IsPaused() const { return isPaused; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Whether the main camera sees its node or one of its particles.
    bool IsOnScreen() const;

private:
    struct Particle {
        /// Where the node was at its birth.
        Vector3 birthplace;
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime;
        float size;
        float angle;
        float spin;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(DrawList& list, const WorldView& view) const override;

    void BeginRound();
    void EmitOver(float seconds);
    Vector2 ScreenPositionOf(const Particle& particle, const WorldView& view) const;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isPaused = false;
    float roundTime = 0;
    /// The part of a particle that the rate has earned and not yet emitted.
    float owed = 0;

    RINGPATH_FIELDS(ParticleSystem, WorldRenderer, sprite, playOnEnable, duration, loop, unscaledTime, rate, bursts,
                    maxParticles, area, worldSpace, lifetime, speed, direction, spread, gravity, drag, size, angle,
                    spin, sizeOverLife, colorOverLife)
};

} // namespace ringpath::engine
