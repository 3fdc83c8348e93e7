#pragma once

#include "engine/core/Store.h"
#include "engine/scene/Asset.h"

#include <filesystem>
#include <map>
#include <optional>

namespace ringpath::engine {

/// Throws when the file cannot be read.
std::string ReadContentFile(const std::filesystem::path& file);

/// Which files the content folders hold, and which resources those hold. No path leads outside them.
class ContentIndex {
public:
    struct Entry {
        /// The same for every spelling of its path.
        std::string key;
        /// As the content spells it, without an extension.
        std::string path;
        std::filesystem::path file;
        /// One of these is set: how to read the file, or the resource's YAML.
        Asset::Importer importer = nullptr;
        const Data* data = nullptr;
    };

    ContentIndex() = default;
    explicit ContentIndex(const std::vector<std::filesystem::path>& folders);

    static ContentIndex& Get() { return Store::Get<ContentIndex>(); }

    /// Throws `FormatError` when the file that would hold it is not well-formed.
    std::optional<Entry> Find(std::string_view path);
    std::vector<std::string> List(std::string_view folder);
    std::optional<std::filesystem::path> Locate(std::string_view path);
    /// The name and location of each file that no overlay hides, whether or not it holds a resource.
    std::vector<std::pair<std::string, std::filesystem::path>> AllFiles() const;
    /// The themes of all folders, those of overlays first.
    const std::vector<Data>& Themes();

private:
    struct File {
        std::filesystem::path location;
        /// Below its content folder, with its extension.
        std::string name;
        std::size_t layer = 0;
        std::optional<Data> yaml;

        std::string Path() const { return name.substr(0, name.rfind('.')); }
        const Data& Yaml();
    };

    File* FindFile(const std::string& key);
    void AddResourcesOf(File& file, std::vector<std::string>& paths);

    /// By name in lower case.
    std::map<std::string, File, std::less<>> files;
    std::vector<File> themeFiles;
    std::optional<std::vector<Data>> themes;
};

} // namespace ringpath::engine
