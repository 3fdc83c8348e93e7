#pragma once

#include "engine/storage/Files.h"
#include "support/ScratchFolder.h"

#include <string_view>

namespace ringpath::fuzz {

/// A data folder that holds only one file, with the given bytes, for a target that reads a file of the player's
/// folder as a fresh launch does: with the store emptied, so that the file is read again at the first access.
class StoredFile {
public:
    explicit StoredFile(std::string_view fileName) : fileName(fileName) {}

    /// Empties the store and the folder, and writes the file.
    void Lay(std::string_view bytes) const;
    /// As a relaunch reads the folder: the store emptied, the files left as they are.
    void Relaunch() const;
    /// The file is in the folder as it was laid, under its name or set aside under another.
    bool IsKept(std::string_view bytes) const;
    Path File() const { return folder.Path() / fileName; }

private:
    ScratchFolder folder;
    std::string fileName;
};

} // namespace ringpath::fuzz
