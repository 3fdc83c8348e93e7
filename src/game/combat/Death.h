#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class Body;

/// Something that may catch a body's death and bring it back.
class IReviveSource {
public:
    virtual ~IReviveSource() = default;
    virtual bool CanRevive(Ref<Body> body) = 0;
    virtual void OnRevive(Ref<Body> body) = 0;
};

/// Accepts every death; three seconds of game time later the body stands again at full health.
class SimpleReviveSource : public IReviveSource {
public:
    static constexpr float ReviveDelay = 3;

    bool CanRevive(Ref<Body>) override { return true; }
    void OnRevive(Ref<Body> body) override;
};

/// A body's death record: whether it has died or is being revived, and the sources that may catch its next death.
class Death {
public:
    explicit Death(Body* self = nullptr) : self(self) {}

    bool IsDead() const { return hasDied && !isReviving; }
    bool IsActiveLife() const { return !hasDied && !isReviving; }
    bool IsReviving() const { return isReviving; }

    void AddReviveSource(std::shared_ptr<IReviveSource> source);
    void RemoveReviveSource(const std::shared_ptr<IReviveSource>& source);
    void ClearAllSources() { reviveSources.clear(); }
    /// The first source that accepts is used once and dropped.
    bool TryRevive(Ref<Body> body);
    void MarkDead() { hasDied = true; }
    void CompleteRevive();

    Body* self;
    std::vector<std::shared_ptr<IReviveSource>> reviveSources;
    bool hasDied = false;
    bool isReviving = false;
};

} // namespace ringpath::game
