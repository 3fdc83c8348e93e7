#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

using Path = std::filesystem::path;

/// The system refused a file operation. The message names the file and the reason; the system's own reason, when it
/// gave one, says whether the disk is full or the folder cannot be written, which the player is told in their words.
class FileError : public Error {
public:
    explicit FileError(const std::string& message, int systemError = 0,
                       std::source_location where = std::source_location::current())
        : Error(message, where), systemError(systemError)
    {}

    /// The `errno` of the refusal, or 0.
    int SystemError() const { return systemError; }
    /// No space or quota is left for what was written.
    bool IsDiskFull() const;
    /// The folder or the file may be read but not changed.
    bool IsReadOnly() const { return MeansReadOnly(systemError); }
    static bool MeansReadOnly(int systemError);

private:
    int systemError;
};

struct FileInfo {
    Path path;
    DateTime writeTime;

    std::string Name() const { return path.filename(); }
};

/// Every operation on the player's files. Each failure is a `FileError`, so "absent" never stands for "unreadable".
/// Tests make them fail through `FileFaults`.
class Files {
public:
    /// A file or a folder.
    static bool Exists(const Path& path);
    static std::string Read(const Path& file);
    static std::optional<std::string> ReadIfExists(const Path& file);
    /// The files directly in a folder whose names match a pattern with * and ?, by name. None if there is no folder.
    static std::vector<FileInfo> List(const Path& folder, std::string_view pattern = "*");

    /// Replaces the file as a whole and flushes it to disk, making its folder if need be. When it throws, the old
    /// contents are still there; after a crash, either the old or the new ones. The write time is the wall clock's.
    static void Write(const Path& file, std::string_view contents);
    /// What `Write` adds to the name of a file until it is whole. Only a crash or a dead disk leaves one behind.
    static constexpr std::string_view partialSuffix = ".partial";
    /// Not atomic: for records that can bear a torn last line.
    static void Append(const Path& file, std::string_view contents);

    /// With its parents. One that exists is fine.
    static void CreateFolder(const Path& folder);
    /// Returns whether it existed.
    static bool Delete(const Path& file);
    /// With all that it holds. Returns whether it existed.
    static bool DeleteFolder(const Path& folder);
    /// Renames a damaged file to "name.bad", or "name.bad2" and so on when that is taken. Returns the new path.
    static Path SetAside(const Path& file);
};

} // namespace ringpath::engine
