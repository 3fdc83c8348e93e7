/*
 * Carries out file work through POSIX calls and the standard library, consulting `FileFaults` on
 * the way, and turns refusals into `FileError`. `Attempt` leaves the reason in `errno` for its
 * caller to weigh, while `Perform` throws by itself. `OpenFile` owns one descriptor for as long as
 * it lives. `Files::Write` fills a partial file beside the target, flushes and closes it, and only
 * then lets `Rename` put it in place and flush the folder.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/storage/FileFaults.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <utility>

namespace ringpath::engine {
namespace {

using Verdict = FileFaults::Verdict;

/// Makes a system call that returns a negative number and sets `errno` when it fails.
template <class Call>
long Attempt(FileOperation operation, Call call)
{
    // A struck operation never reaches the system, but it fails in the same way as a real one, so
    // callers need no separate path.
    if (FileFaults::Judge(operation) == Verdict::Fail) {
        errno = FileFaults::ErrorOf(operation);
        return -1;
    }
    // Repeats a call that a signal interrupted.
    return TEMP_FAILURE_RETRY(call());
}

// The default argument reads `errno` at the moment of the call, so nothing that might change it
// may come between the failed operation and this.
[[noreturn]] void Fail(std::string_view verb, const Path& path, int error = errno)
{
    throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)),
                    error);
}

/// The same as `Attempt` for a call of the standard library, which reports through an error code. It throws.
template <class Call>
void Perform(FileOperation operation, std::string_view verb, const Path& path, Call call)
{
    std::error_code error;
    if (FileFaults::Judge(operation) == Verdict::Fail)
        Fail(verb, path, FileFaults::ErrorOf(operation));
    call(error);
    if (error)
        Fail(verb, path, error.value());
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : path(path)
    {
        constexpr mode_t leftToUmask = 0666;
        // `O_RDONLY` is zero and not a bit, so the access mode has to be masked out and compared.
        const bool writes = (flags & O_ACCMODE) != O_RDONLY;
        descriptor = static_cast<int>(Attempt(writes ? FileOperation::Create : FileOperation::Open,
                                              [&] { return open(path.c_str(), flags | O_CLOEXEC, leftToUmask); }));
        if (descriptor < 0)
            Fail("open", path);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Drops any error from closing. Whoever writes must call `Close` first to learn of one.
    ~OpenFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    std::string ReadAll() const
    {
        std::string contents;
        std::array<char, 65536> chunk;
        // Zero is the end of the file and ends the loop; a failure is negative, so it enters the
        // body and throws.
        while (const long size =
                   Attempt(FileOperation::Read, [&] { return read(descriptor, chunk.data(), chunk.size()); })) {
            if (size < 0)
                Fail("read", path);
            contents.append(chunk.data(), size);
        }
        return contents;
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // Does not use `Attempt`, because a struck write must still leave half of its bytes
            // behind. Rounding up offers at least one byte, so shortened writes come to an end: 5
            // bytes go out as 3, 1 and 1. The loop also carries on after a real short write.
            const Verdict verdict = FileFaults::Judge(FileOperation::Write);
            const std::size_t offered = verdict == Verdict::Proceed ? bytes.size() : (bytes.size() + 1) / 2;
            const long written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), offered));
            if (written < 0)
                Fail("write", path);
            if (verdict == Verdict::Fail)
                Fail("write", path, FileFaults::ErrorOf(FileOperation::Write));
            bytes.remove_prefix(written);
        }
    }

    /// Where the file system refuses, its own time stands.
    void SetWriteTime(DateTime time) const
    {
        const std::int64_t seconds = time.UnixSeconds();
        // The system wants whole seconds and the nanoseconds beyond them. For 12.5 seconds that is
        // 12 and 12,500,000,000 - 12,000,000,000 = 500,000,000.
        const timespec written{seconds, time.UnixNanoseconds() - DateTime::FromUnixSeconds(seconds).UnixNanoseconds()};
        const timespec readAndWritten[] = {written, written};
        futimens(descriptor, readAndWritten);
    }

    void Flush() const
    {
        if (Attempt(FileOperation::Flush, [&] { return fsync(descriptor); }) < 0)
            Fail("flush", path);
    }

    /// Some file systems report a failed write only here.
    void Close()
    {
        // The descriptor is given up before the call, so the destructor does not close it again
        // when this throws. If a planned fault strikes instead, the call is not made and the
        // destructor still closes it.
        if (Attempt(FileOperation::Close, [&] { return close(std::exchange(descriptor, -1)); }) < 0)
            Fail("close", path);
    }

private:
    Path path;
    int descriptor = -1;
};

// Follows symbolic links, so a link whose target is gone counts as absent.
std::optional<struct stat> Inspect(const Path& path)
{
    struct stat status{};
    if (Attempt(FileOperation::Inspect, [&] { return stat(path.c_str(), &status); }) == 0)
        return status;
    // `ENOTDIR` means that a part of the path is a file, so nothing can exist below it. Other
    // errors, such as a lack of rights, leave the question open and throw.
    if (errno != ENOENT && errno != ENOTDIR)
        Fail("inspect", path);
    return std::nullopt;
}

// The counterpart of `SetWriteTime`: it adds the nanoseconds back to the whole seconds.
DateTime WriteTimeOf(const struct stat& status)
{
    const DateTime whole = DateTime::FromUnixSeconds(status.st_mtim.tv_sec);
    return DateTime::FromUnixNanoseconds(whole.UnixNanoseconds() + status.st_mtim.tv_nsec);
}

// A bare name such as "a.txt" has no parent and lies in the current folder.
Path FolderOf(const Path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// Makes a new name survive a power cut. The change is already there for every reader, so to report a failure as an
/// error would be untrue; some file systems cannot flush a folder at all.
void FlushNameOf(const Path& path)
{
    try {
        OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

// Takes the place of an existing `to` in one step. A `FileError` from here means that the renaming
// itself failed, since `FlushNameOf` only logs its own.
void Rename(const Path& from, const Path& to)
{
    if (Attempt(FileOperation::Rename, [&] { return rename(from.c_str(), to.c_str()); }) < 0)
        Fail("replace", to);
    FlushNameOf(to);
}

// Leaves the reason in `errno`, which `Files::Delete` reads straight afterwards.
bool Unlink(const Path& file)
{
    return Attempt(FileOperation::Delete, [&] { return unlink(file.c_str()); }) == 0;
}

} // namespace

bool FileError::IsDiskFull() const
{
    // A spent quota and a file beyond the size limit count as a full disk too.
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

bool FileError::MeansReadOnly(int systemError)
{
    // Missing rights count the same as a file system mounted read-only.
    return systemError == EROFS || systemError == EACCES || systemError == EPERM;
}

bool Files::Exists(const Path& path)
{
    return Inspect(path).has_value();
}

std::string Files::Read(const Path& file)
{
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::optional<std::string> Files::ReadIfExists(const Path& file)
{
    return Exists(file) ? std::optional(Read(file)) : std::nullopt;
}

std::vector<FileInfo> Files::List(const Path& folder, std::string_view pattern)
{
    std::vector<FileInfo> files;
    if (!Exists(folder))
        return files;

    // `fnmatch` needs a terminated string, which a view does not promise.
    const std::string glob(pattern);
    Perform(FileOperation::List, "list", folder, [&](std::error_code& error) {
        // An error turns the iterator into the end, so the loop stops and `Perform` throws for the
        // code left in `error`.
        for (std::filesystem::directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
            if (fnmatch(glob.c_str(), entry->path().filename().c_str(), 0) != 0)
                continue;
            // Leaves out folders, and also a file that has vanished since the folder was read.
            if (const auto status = Inspect(entry->path()); status && S_ISREG(status->st_mode))
                files.push_back({entry->path(), WriteTimeOf(*status)});
        }
    });
    // The system lists a folder in no particular order.
    std::ranges::sort(files, {}, &FileInfo::path);
    return files;
}

void Files::Write(const Path& file, std::string_view contents)
{
    CreateFolder(FolderOf(file));
    const Path partial = Path(file) += partialSuffix;
    try {
        // `O_TRUNC` discards what a crash may have left under this name, and `O_NOFOLLOW` refuses
        // to write through a symbolic link there.
        OpenFile output(partial, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        output.WriteAll(contents);
        output.SetWriteTime(WallClock::Now());
        // The contents must reach the disk before the rename, or a power cut could leave the final
        // name on an incomplete file. Closing also comes first, so that a late write error still
        // spares the old file.
        output.Flush();
        output.Close();
        Rename(partial, file);
    } catch (const FileError&) {
        // Its result is ignored, so that the caller gets the first error and not one from tidying
        // up.
        Unlink(partial);
        throw;
    }
}

void Files::Append(const Path& file, std::string_view contents)
{
    CreateFolder(FolderOf(file));
    // `O_APPEND` puts each write at the current end of the file. There is no flush, so a power cut
    // can lose the latest records.
    OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND);
    output.WriteAll(contents);
    output.Close();
}

void Files::CreateFolder(const Path& folder)
{
    if (Exists(folder))
        return;
    // Makes the parents first. The recursion ends at the first folder that exists, at the latest
    // the root or ".".
    CreateFolder(FolderOf(folder));
    Perform(FileOperation::CreateFolder, "create", folder,
            [&](std::error_code& error) { std::filesystem::create_directory(folder, error); });
    FlushNameOf(folder);
}

bool Files::Delete(const Path& file)
{
    if (Unlink(file))
        return true;
    if (errno != ENOENT)
        Fail("delete", file);
    return false;
}

bool Files::DeleteFolder(const Path& folder)
{
    // `remove_all` counts what it removed, so zero means that there was nothing.
    bool existed = false;
    Perform(FileOperation::Delete, "delete", folder,
            [&](std::error_code& error) { existed = std::filesystem::remove_all(folder, error) > 0; });
    return existed;
}

Path Files::SetAside(const Path& file)
{
    // A free name must be found first, because `Rename` would replace an older damaged file. The
    // names tried are "a.bad", "a.bad2", "a.bad3" and so on.
    Path aside = file.string() + ".bad";
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.bad{}", file.string(), number);
    Rename(file, aside);
    return aside;
}

} // namespace ringpath::engine
