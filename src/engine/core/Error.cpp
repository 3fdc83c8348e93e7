/*
 * Turns errors into text for people to read. An `exception_ptr` does not show its type, so each
 * function rethrows it and lets the catch clauses sort it; the pointer must not be null.
 */
#include "engine/core/Error.h"

#include <fmt/format.h>

namespace ringpath::engine {

std::string Error::Trace() const
{
    return fmt::format("at {} ({}:{})", where.function_name(), where.file_name(), where.line());
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        // Reached by thrown values outside `std::exception`, such as an int.
        return "unknown error";
    }
}

std::string TraceOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& ours) {
        return ours.Trace();
    } catch (...) {
        return {};
    }
}

} // namespace ringpath::engine
