#pragma once

namespace ringpath::game {

/// Keeps the attack, defence and attack-speed conversions out of each other's way: while one of them rewrites its
/// stat, a conversion raised from that change does nothing. It guards re-entry within one call chain, not threads.
class AttributeConversionLock {
public:
    static bool IsLocked();
    static void Lock();
    static void Unlock();

    /// Holds the lock for its lifetime, so that an error leaving the rewrite still unlocks it.
    class Scope {
    public:
        Scope() { Lock(); }
        ~Scope() { Unlock(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

} // namespace ringpath::game
