/*
 * Works out the data and log folders on each call, from the environment or, for data, from the
 * folder that `SetData` left in the store. The preferences take their path when they are first
 * used, so `SetData` has to come before that.
 */
#include "engine/storage/UserFolders.h"

#include "engine/core/Store.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ringpath::engine {
namespace {

struct ChosenData {
    Path folder;
};

Path PathInVariable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable becomes a path that is not absolute, so `OurFolderIn` passes over it.
    return value ? value : "";
}

/// The XDG rules have a relative path ignored.
Path OurFolderIn(const char* variable, const Path& defaultUnderHome)
{
    for (const Path& base : {PathInVariable(variable), PathInVariable("HOME") / defaultUnderHome})
        if (base.is_absolute())
            return base / "ringpath";
    throw FileError(fmt::format("There is no folder for the game's files: set HOME or {}.", variable));
}

} // namespace

Path UserFolders::Data()
{
    const auto* chosen = Store::Find<ChosenData>();
    return chosen ? chosen->folder : OurFolderIn("XDG_DATA_HOME", ".local/share");
}

void UserFolders::SetData(const Path& folder)
{
    Require(!folder.empty(), "the data folder needs a name");
    // Made absolute now, so a later change of the working directory does not move it.
    Store::Get<ChosenData>().folder = std::filesystem::absolute(folder);
}

Path UserFolders::Logs()
{
    return OurFolderIn("XDG_STATE_HOME", ".local/state");
}

} // namespace ringpath::engine
