#pragma once

#include "engine/storage/Files.h"

namespace ringpath::engine {

/// Keeps a second running copy of the game from writing to the same folder. The system drops the lock with the
/// process, so a crash never leaves the player locked out.
class DataFolderLock {
public:
    /// Creates the folder. When another copy holds it, throws a `FileError` with a sentence fit for the player. A
    /// folder that cannot be written is only a warning: no copy can write there, and the game plays on without saving.
    explicit DataFolderLock(const Path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

} // namespace ringpath::engine
