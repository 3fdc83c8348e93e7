#pragma once

#include <string>

namespace ringpath::game {

/// What a speed bar shows of its body's charge, read every frame.
class ISpeed {
public:
    virtual ~ISpeed() = default;
    /// Seconds left of the charge; -1 for none or a dead body.
    virtual float GetSpeedProgress() const = 0;
    /// The charge's full length; -1 for none or a dead body.
    virtual float MaxSpeed() const = 0;
    /// What is charged, with "(冰冻)" while a freeze doubles it.
    virtual std::string SpeedName() const = 0;
};

} // namespace ringpath::game
