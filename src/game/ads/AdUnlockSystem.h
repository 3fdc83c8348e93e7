#pragma once

namespace ringpath::game {

/// What watching rewarded ads has unlocked, and the ad-free card. It lives for the whole process.
/// TODO(#7): the system itself; until then it is absent, and creating it makes nothing.
class AdUnlockSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// None while the system is absent.
    static AdUnlockSystem* Instance() { return nullptr; }

    bool HasAdFreeCard() const { return false; }
    bool IsDailyAdFreeActive() const { return false; }
    /// One more rewarded view today.
    void AddDailyAdCount() {}
    /// Takes the counts and the card from the cross-slot store, and tells the listeners.
    void SyncFromPlayerPrefs() {}
};

} // namespace ringpath::game
