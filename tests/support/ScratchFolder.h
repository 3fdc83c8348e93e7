#pragma once

#include <filesystem>
#include <string_view>

namespace ringpath {

/// An empty temporary folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Makes the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path path;
};

} // namespace ringpath
