#pragma once

#include "engine/core/Namespace.h"

#include <optional>

namespace ringpath::engine {

/// `Open` reads a file; `Create` opens one to write, making it when it is missing.
enum class FileOperation { Inspect, List, CreateFolder, Open, Create, Read, Write, Flush, Close, Rename, Delete };

/// The seam between `Files` and the system. While one of these lives, the operation that it names fails as it would
/// on a bad disk; a write that fails leaves half of its bytes behind. To fail each operation of some work in turn,
/// raise `skip` from 0 until `HasStruck` stays false.
class FileFaults {
public:
    enum class Mode {
        Once,
        FromThenOn,
        /// Not an error: every write from then on takes only half of what it is given.
        ShortWrites,
        /// From then on no folder can be made and no write finishes, for want of space.
        DiskFull,
        /// From then on nothing can be changed: no folder made, no file opened to write, renamed or deleted.
        ReadOnly,
    };

    struct Plan {
        /// How many operations succeed first.
        int skip = 0;
        Mode mode = Mode::Once;
        /// Counts and fails only this kind.
        std::optional<FileOperation> only;
    };

    explicit FileFaults(Plan plan);
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;
    ~FileFaults();

    bool HasStruck() const { return hasStruck; }

    enum class Verdict { Proceed, Shorten, Fail };
    /// Asked before every operation.
    static Verdict Judge(FileOperation operation);
    /// The `errno` of an operation that `Judge` failed.
    static int ErrorOf(FileOperation operation);

private:
    Plan plan;
    bool hasStruck = false;
};

} // namespace ringpath::engine
