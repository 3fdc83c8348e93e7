#pragma once

#include <string_view>

namespace ringpath::game {

/// The letters that have arrived in the mailbox. It lives for the whole process. A save module of the slot.
/// TODO(#13): the system itself; until then it is absent, and creating it makes nothing.
class LetterSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// None while the system is absent.
    static LetterSystem* Instance() { return nullptr; }

    /// Delivers the letter of that id to the mailbox.
    void ReceiveLetter(std::string_view /*letterId*/) {}
};

} // namespace ringpath::game
