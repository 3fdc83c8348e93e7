#pragma once

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/UserFolders.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace ringpath {

/// An empty data folder, without an engine.
struct StorageTest : testing::Test {
    StorageTest() { Restart(); }

    ~StorageTest() override { Store::Clear(); }

    /// Forgets all that is not on disk.
    void Restart() const
    {
        Store::Clear();
        Log::SetTerminalLevel(LogLevel::Off);
        UserFolders::SetData(folder);
    }

    std::vector<std::string> Names(std::string_view pattern = "*") const
    {
        std::vector<std::string> names;
        for (const FileInfo& file : Files::List(folder, pattern))
            names.push_back(file.Name());
        return names;
    }

    /// Runs `work` with each of its file operations failing in turn, once and from then on. Before each run the folder
    /// is emptied and `prepare` is called; after it, on a sound disk, `check` is told whether the work threw.
    void FailEachOperation(const std::function<void()>& prepare, const std::function<void()>& work,
                           const std::function<void(bool threw, FileFaults::Mode)>& check) const
    {
        for (const auto mode : {FileFaults::Mode::Once, FileFaults::Mode::FromThenOn}) {
            bool struck = true;
            for (int skip = 0; struck; ++skip) {
                SCOPED_TRACE(fmt::format("operation {} fails in mode {}", skip, static_cast<int>(mode)));
                std::filesystem::remove_all(folder);
                Restart();
                prepare();
                bool threw = false;
                {
                    const FileFaults faults({.skip = skip, .mode = mode});
                    try {
                        work();
                    } catch (const FileError&) {
                        threw = true;
                    }
                    struck = faults.HasStruck();
                }
                EXPECT_TRUE(struck || (skip > 0 && !threw));
                check(threw, mode);
            }
        }
    }

    ScratchFolder scratch;
    const Path folder = scratch.Path();
};

} // namespace ringpath
