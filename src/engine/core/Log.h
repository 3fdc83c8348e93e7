#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace ringpath::engine {

enum class LogLevel { Info, Warning, Error, Off };

struct LogLine {
    LogLevel level;
    std::string_view text;
    /// Where an exception came from; empty for other lines.
    std::string_view trace;
    /// The report of a caught exception, with or without a trace.
    bool isException = false;
};

/// The log: to the terminal, to a rotating file and to listeners. Main thread only.
/// A call with one argument logs it as it stands; with more, the first is a format.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
    {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest)
    {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
    {
        Error(fmt::format(format, first, rest...));
    }

    /// An error for a fault that would otherwise be reported on every frame.
    static void ErrorOnce(std::string_view text);
    static void Exception(std::string_view context, const std::exception_ptr& error);
    static void Write(LogLevel level, std::string_view text, std::string_view trace = {});

    /// Hears every line, whatever the terminal's level. What a listener logs is not passed to listeners.
    static Event<const LogLine&>& OnLine();
    /// The least level that reaches the terminal; warnings at first.
    static void SetTerminalLevel(LogLevel level);
    /// From now on also writes every line to this file, keeping a few older ones beside it. Failing is a warning.
    static void OpenFile(const std::filesystem::path& file);

private:
    static void Tell(const LogLine& line);
};

} // namespace ringpath::engine
