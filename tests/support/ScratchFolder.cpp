/*
 * Creates a uniquely named folder and deletes it with everything in it at the end.
 */
#include "support/ScratchFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>
#include <fstream>

namespace ringpath {

ScratchFolder::ScratchFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "ringpath-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    Require(mkdtemp(pattern.data()) != nullptr, "no temporary folder can be made");
    path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Given an error code, remove_all reports a failure there and does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void ScratchFolder::Write(const std::filesystem::path& name, std::string_view contents) const
{
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << contents;
}

} // namespace ringpath
