#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace ringpath::engine {

DataFolderLock::DataFolderLock(const Path& folder)
{
    Files::CreateFolder(folder);
    descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (error == EWOULDBLOCK)
        throw FileError(
            fmt::format("Ringpath is already running with the saves in {}. Close that copy first.", folder.string()));
    throw FileError(fmt::format("The folder {} cannot be used for saves: {}.", folder.string(),
                                std::generic_category().message(error)));
}

DataFolderLock::~DataFolderLock()
{
    close(descriptor);
}

} // namespace ringpath::engine
