#pragma once

#include "engine/storage/Files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::framework {

/// Text files in the player's data folder: lines appended, a file read whole, the names in a folder. A folder is
/// given relative to the data folder, or as a path inside it; a file name is a plain name. Neither can lead out of
/// the data folder, nor hold a zero byte: such a request fails as an unreadable file does.
class PersistentDataPathFileIO {
public:
    /// The text and a line break, appended as UTF-8; the file and its folders are made when missing. A failure is a
    /// `FileError` for the caller.
    static void SaveFile(std::string_view folderPath, std::string_view fileName, std::string_view text);
    /// None, with the error logged, when the file cannot be read.
    static std::optional<std::string> LoadFile(std::string_view folderPath, std::string_view fileName);
    /// The names of the files directly in the folder, by name. None, with the error logged, when there is no such
    /// folder or it cannot be read.
    static std::optional<std::vector<std::string>> GetAllFilesName(std::string_view folderPath);

private:
    /// A `FileError` for a path that leads out of the data folder.
    static engine::Path Folder(std::string_view folderPath);
    static engine::Path File(std::string_view folderPath, std::string_view fileName);
};

} // namespace ringpath::framework
