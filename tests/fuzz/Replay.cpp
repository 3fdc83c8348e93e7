#include "fuzz/FuzzOne.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Replays the cases of one fuzz target, each file under the folders given, in the order of their paths, so that what a
// fuzz run once found stays mended. A case that brings back a fault ends the program as it ended the fuzz run.
int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> cases;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        if (!is_directory(given)) {
            cases.push_back(given);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(given))
            if (entry.is_regular_file())
                cases.push_back(entry.path());
    }
    std::ranges::sort(cases);
    if (cases.empty()) {
        fmt::print(stderr, "No cases to replay: give the target's folder of cases.\n");
        return 1;
    }
    for (const std::filesystem::path& file : cases) {
        fmt::print(stderr, "{}\n", file.filename().string());
        std::ifstream stream(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
        ringpath::fuzz::FuzzOne(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    fmt::print("Replayed {} cases.\n", cases.size());
    return 0;
}
