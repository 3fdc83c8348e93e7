#pragma once

#include <string_view>

namespace ringpath::framework {

/// Facts about the application's own builds.
class ApplicationTools {
public:
    /// 1, 0 or -1, comparing the dot-separated whole numbers in turn; with all shared parts equal, more parts is
    /// greater, so 1.2.0 is after 1.2. A part that is no whole number is a `FormatError`.
    static int VersionCompare(std::string_view versionCode1, std::string_view versionCode2);
};

} // namespace ringpath::framework
