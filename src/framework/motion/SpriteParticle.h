#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "framework/component/QorBehaviour.h"
#include "framework/timing/Countdown.h"

namespace ringpath::engine {
class Material;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::framework {

/// How a `SpriteParticle` trail looks. The curves take a copy's age as a share of its life, 0 to 1.
struct SpriteParticleDataModule {
    Ref<Material> renderMaterial;
    int poolSize = 0;
    /// Seconds of game time between two copies.
    float interval = 0;
    float lifeTime = 0;
    /// Required.
    Callback<float(float)> alphaFunction;
    Callback<float(float)> scaleFunction;
    Color startColor = Color::white;
    /// Copies stay where they were left instead of moving with the emitter.
    bool worldSpace = false;
    /// A copy starts at 1 + this times its size.
    float extendSizeScale = 0;
    Vector3 startPositionOffset{0};
};

/// A trail of copies of its node's own sprite: every `interval` while playing it leaves a copy at its position, which
/// fades (and may scale) over its life. The copies are made at `Init` and reused in turn, the oldest first.
class SpriteParticle : public QorBehaviour {
public:
    /// Before the component's first frame.
    void Init(SpriteParticleDataModule module);
    void Play() { isPlaying = true; }
    /// The copies that are out live their lives.
    void Stop() { isPlaying = false; }
    /// Leaves a copy at a world position; a positive `offsetTime` makes it that much younger.
    void SimulateNextUnit(Vector3 position, float offsetTime = 0);

    const SpriteParticleDataModule& dataModule() const { return module; }
    bool IsPlaying() const { return isPlaying; }

    /// The parent of copies that stay where they were left; made on first use.
    static Ref<Node> worldRoot();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    SpriteParticleDataModule module;
    bool isPlaying = false;
    std::vector<Ref<SpriteRenderer>> rendererPool;
    Countdown simulateCountdown{0};
    std::vector<float> timer;
    int simulateIndex = 0;
    /// The local scale of the copy left last.
    Vector3 startScale{1};

    RINGPATH_FIELDS(SpriteParticle, QorBehaviour)
};

/// One fading copy of a sprite renderer for `SpriteParticleOnce`.
struct SpriteParticleOnceDataModule {
    /// Its sprite, place, turn and world scale are copied.
    Ref<SpriteRenderer> renderer;
    Ref<Material> renderMaterial;
    /// Game time of the order; below 0 means now.
    float orderTime = -1;
    float delayTime = 0;
    float lifeTime = 0;
    Callback<float(float)> alphaFunction;
    Callback<float(float)> scaleFunction;
    Color startColor = Color::white;
    float extendSizeScale = 0;
    Vector3 startPositionOffset{0};
    /// The pivot about which the copy scales, from the source's position.
    Vector3 ancherOffset{0};
};

/// A service of 32 slots that shows one-shot fading copies of sprite renderers, each after an optional delay. It lives
/// in the scene in which it was first used; the next scene makes a new one.
class SpriteParticleOnce : public QorBehaviour {
public:
    static constexpr int poolSize = 32;

    static Ref<SpriteParticleOnce> singleton();
    /// Dropped when all slots are busy.
    void Add(SpriteParticleOnceDataModule dataModule);
    static Ref<Node> worldRoot() { return singleton()->GetNode(); }

private:
    struct Slot {
        std::optional<SpriteParticleOnceDataModule> module;
        Ref<Node> unit;
        Ref<SpriteRenderer> renderer;
        /// The source's world scale as last read, for when the source is gone.
        Vector3 sourceScale{1};
    };

    void Build();
    void OnUpdate() override;
    void Animate(Slot& slot, float now);

    std::array<Slot, poolSize> slots;

    RINGPATH_FIELDS(SpriteParticleOnce, QorBehaviour)
};

} // namespace ringpath::framework
