/*
 * Sends each log line through one spdlog logger to its sinks and then to the listeners of an
 * event. The public calls end in `Tell`, and the logger, the event and the memory of errors
 * already reported share one `Outlets` held by `Store`.
 */
#include "engine/core/Log.h"

#include "engine/core/Store.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <set>

namespace ringpath::engine {
namespace {

// 4 MiB a file, so about 16 MiB with the older ones.
constexpr std::size_t maxFileBytes = 4 << 20;
constexpr std::size_t olderFilesKept = 3;

spdlog::level::level_enum ToSpdlog(LogLevel level)
{
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
    return levels[static_cast<std::size_t>(level)];
}

struct Outlets {
    Outlets()
    {
        // Set on the sink and not on the logger, so that a file still receives info lines.
        terminal->set_level(spdlog::level::warn);
        terminal->set_pattern("%^%l%$: %v");
        logger.flush_on(spdlog::level::warn);
    }

    // Declared before `logger`, which is built from it.
    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"ringpath", terminal};
    Event<const LogLine&> onLine;
    bool isTelling = false;
    std::set<std::string, std::less<>> saidOnce;
};

} // namespace

void Log::Write(LogLevel level, std::string_view text, std::string_view trace)
{
    Tell({level, text, trace});
}

void Log::Tell(const LogLine& line)
{
    auto& outlets = Store::Get<Outlets>();
    // The text is an argument, not the format, so braces in it are harmless.
    outlets.logger.log(ToSpdlog(line.level), "{}{}{}", line.text, line.trace.empty() ? "" : "\n    ", line.trace);
    // A line logged by a listener comes back here while the flag is up: it has reached the sinks,
    // and stopping now prevents endless recursion.
    if (std::exchange(outlets.isTelling, true))
        return;
    outlets.onLine.RaiseGuarded(line);
    outlets.isTelling = false;
}

void Log::ErrorOnce(std::string_view text)
{
    // The whole text is compared, so a message with a changing number counts as new each time.
    if (Store::Get<Outlets>().saidOnce.emplace(text).second)
        Error(text);
}

void Log::Exception(std::string_view context, const std::exception_ptr& error)
{
    const std::string message = MessageOf(error);
    const std::string text = context.empty() ? message : fmt::format("{}: {}", context, message);
    const std::string trace = TraceOf(error);
    // `LogLine` holds only views, so the strings above must live until this returns.
    Tell({LogLevel::Error, text, trace, /*isException=*/true});
}

Event<const LogLine&>& Log::OnLine()
{
    return Store::Get<Outlets>().onLine;
}

void Log::SetTerminalLevel(LogLevel level)
{
    Store::Get<Outlets>().terminal->set_level(ToSpdlog(level));
}

void Log::OpenFile(const std::filesystem::path& file)
{
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxFileBytes, olderFilesKept);
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        Store::Get<Outlets>().logger.sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file is kept: {}", error.what());
    }
}

void LogCurrentException(const Object* culprit)
{
    Log::Exception(culprit ? culprit->DebugName() : "", std::current_exception());
}

} // namespace ringpath::engine
