#include "engine/platform/Debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace ringpath::engine {

bool Debugger::IsAttached()
{
    // Linux names the tracing process in the status file; 0 means none.
    std::ifstream status("/proc/self/status");
    const std::string field = "TracerPid:";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return line.find_first_of("123456789", field.size()) != std::string::npos;
    return false;
}

void Debugger::Pause()
{
    if (IsAttached())
        std::raise(SIGTRAP);
}

} // namespace ringpath::engine
