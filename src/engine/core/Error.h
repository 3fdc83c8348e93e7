#pragma once

#include "engine/core/Namespace.h"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ringpath::engine {

/// The base of every exception that we throw. It remembers where it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location where = std::source_location::current())
        : std::runtime_error(message), where(where)
    {}

    std::string Trace() const;

private:
    std::source_location where;
};

/// A handle was read, or a service called, with nothing behind it.
class MissingReference : public Error {
public:
    using Error::Error;
};

/// Text or bytes are not in the form that they should have.
class FormatError : public Error {
public:
    using Error::Error;
};

/// States what a caller must give. It holds in every build, and throws `Error`.
inline void Require(bool condition, std::string_view complaint,
                    std::source_location where = std::source_location::current())
{
    if (!condition) [[unlikely]]
        throw Error(std::string(complaint), where);
}

std::string MessageOf(const std::exception_ptr& error);
/// Where the error came from, or "" when it does not know.
std::string TraceOf(const std::exception_ptr& error);

} // namespace ringpath::engine
