#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/storage/FileFaults.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace ringpath::engine {
namespace {

int OpenLockFile(const Path& file, int flags)
{
    if (FileFaults::Judge(flags == O_RDONLY ? FileOperation::Open : FileOperation::Create) ==
        FileFaults::Verdict::Fail) {
        errno = FileFaults::ErrorOf(FileOperation::Create);
        return -1;
    }
    return open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

} // namespace

DataFolderLock::DataFolderLock(const Path& folder)
{
    const Path file = folder / ".lock";
    try {
        Files::CreateFolder(folder);
        descriptor = OpenLockFile(file, O_RDWR | O_CREAT);
    } catch (const FileError& error) {
        if (!error.IsReadOnly())
            throw;
        errno = error.SystemError();
    }
    // A folder that can only be read still keeps a lock file that it holds, and a lock needs no right to write.
    if (const int refusal = errno; descriptor < 0 && FileError::MeansReadOnly(refusal)) {
        descriptor = OpenLockFile(file, O_RDONLY);
        if (descriptor < 0 && errno == ENOENT)
            errno = refusal;
    }
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    const int error = errno;
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
    if (error == EWOULDBLOCK)
        throw FileError(
            fmt::format("Ringpath is already running with the saves in {}. Close that copy first.", folder.string()));
    // Nothing can be written there, by this copy or by another: the game plays on, and each save says that it failed.
    if (FileError::MeansReadOnly(error)) {
        Log::Warning("The folder {} cannot be written: nothing will be saved.", folder.string());
        return;
    }
    throw FileError(fmt::format("The folder {} cannot be used for saves: {}.", folder.string(),
                                std::generic_category().message(error)),
                    error);
}

DataFolderLock::~DataFolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace ringpath::engine
