#pragma once

namespace ringpath::engine {

/// The debugger that may be watching the process.
class Debugger {
public:
    /// True while a debugger traces the process.
    static bool IsAttached();
    /// Stops in the debugger when one is attached; otherwise it does nothing.
    static void Pause();
};

} // namespace ringpath::engine
