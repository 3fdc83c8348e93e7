#pragma once

#include "support/Process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ringpath {

/// Runs the content checker with a folder laid over the real content, and expects it to fail with these faults
/// (each a part of one report) and no others.
inline void ExpectCheckFaults(const std::filesystem::path& overlay, const std::vector<std::string>& faults)
{
    const auto [status, output] = Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.string()});
    EXPECT_EQ(status, 1);
    for (const std::string& fault : faults)
        EXPECT_THAT(output, testing::HasSubstr(fault));
    EXPECT_THAT(output, testing::HasSubstr(fmt::format("Faults: {}.", faults.size()))) << output;
}

} // namespace ringpath
