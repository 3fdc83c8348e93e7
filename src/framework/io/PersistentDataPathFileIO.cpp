/*
 * Reads, appends to and lists text files below the player's data folder. Both path helpers turn a
 * request into a checked path before the disk is touched: `File` tests the name and leaves the
 * folder to `Folder`. Saving lets a `FileError` through to its caller, while the two reading
 * methods catch it, log it and return none.
 */
#include "framework/io/PersistentDataPathFileIO.h"

#include "engine/core/Log.h"
#include "engine/storage/UserFolders.h"

#include <fmt/format.h>

#include <algorithm>

namespace ringpath::framework {
namespace {

/// Whether the normal path lies in the folder or is it.
bool IsInside(const Path& path, const Path& folder)
{
    // Whole path elements are compared, not characters, so `/data/saves2` does not count as inside
    // `/data/saves`.
    const auto folderEnd = std::ranges::mismatch(folder, path).in1;
    // A folder written with a slash at its end has an empty last element.
    return folderEnd == folder.end() || (std::next(folderEnd) == folder.end() && folderEnd->empty());
}

/// The system reads a path only up to a zero byte, which would leave what the checks saw behind.
void RequireNoZero(std::string_view name)
{
    if (const std::size_t zero = name.find('\0'); zero != std::string_view::npos)
        throw FileError(fmt::format("\"{}\" holds a zero byte", name.substr(0, zero)));
}

} // namespace

Path PersistentDataPathFileIO::Folder(std::string_view folderPath)
{
    // This must come before the path is built and checked.
    RequireNoZero(folderPath);
    const Path data = UserFolders::Data().lexically_normal();
    // Joining an absolute path replaces `data` altogether, which is how a full path inside the
    // data folder is accepted. Normalising first resolves `..`, so `a/../../b` is judged by where
    // it ends.
    const Path folder = (data / Path(folderPath)).lexically_normal();
    if (!IsInside(folder, data))
        throw FileError(fmt::format("the folder \"{}\" lies outside the data folder", folderPath));
    return folder;
}

Path PersistentDataPathFileIO::File(std::string_view folderPath, std::string_view fileName)
{
    RequireNoZero(fileName);
    const Path name(fileName);
    // `.` and `..` have no parent path, so they need their own tests.
    if (fileName.empty() || name.has_parent_path() || name == "." || name == "..")
        throw FileError(fmt::format("\"{}\" is no plain file name", fileName));
    return Folder(folderPath) / name;
}

void PersistentDataPathFileIO::SaveFile(std::string_view folderPath, std::string_view fileName, std::string_view text)
{
    Files::Append(File(folderPath, fileName), std::string(text) + "\n");
}

std::optional<std::string> PersistentDataPathFileIO::LoadFile(std::string_view folderPath, std::string_view fileName)
{
    // The path is built inside the `try`, so a refused name is logged like a failed read.
    try {
        return Files::Read(File(folderPath, fileName));
    } catch (const FileError& error) {
        Log::Error("[PersistentDataPathFileIO] 读取文件失败：{}", error.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> PersistentDataPathFileIO::GetAllFilesName(std::string_view folderPath)
{
    try {
        const Path folder = Folder(folderPath);
        // A missing folder thus gives none, while an existing one without files gives an empty
        // vector.
        if (!Files::Exists(folder))
            throw FileError(fmt::format("there is no folder {}", folder.string()));
        std::vector<std::string> names;
        for (const FileInfo& file : Files::List(folder))
            names.push_back(file.Name());
        return names;
    } catch (const FileError& error) {
        Log::Error("[PersistentDataPathFileIO] 列出文件失败：{}", error.what());
        return std::nullopt;
    }
}

} // namespace ringpath::framework
