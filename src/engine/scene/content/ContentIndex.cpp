/*
 * Maps resource paths to the files of layered content folders, where a later folder replaces an
 * earlier file of the same name. The constructor only lists files, and YAML is parsed at the first
 * request and kept in its File, which is where the `data` pointers of entries lead. A resource has
 * a file of its own or sits in the `many` map of a file named like its parent folder, and Find and
 * List take both into account. Theme files are held apart, since those of different folders do not
 * replace each other.
 */
#include "engine/scene/content/ContentIndex.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Yaml.h"

#include <fstream>
#include <sstream>

namespace ringpath::engine {
namespace {

constexpr std::string_view yamlExtension = ".yaml";

std::string_view ExtensionOf(std::string_view name)
{
    // Without a dot, rfind gives npos, which min turns into the size, so the result is empty
    // instead of an exception. The dot is included: "ui/Bed.yaml" gives ".yaml".
    return name.substr(std::min(name.rfind('.'), name.size()));
}

/// Gives each entry of a file of many what `each` says, unless it says otherwise itself.
void ApplyDefaults(Data& document)
{
    // The caller has checked that `many` is there.
    Data& many = *document.Find("many");
    if (!many.IsMap())
        many.Fail("should be a map from names to resources");
    for (const Data& entry : document.items)
        if (entry.key != "many" && (entry.key != "each" || !entry.IsMap()))
            entry.Fail("a file of many holds only the maps `each` and `many`");

    const Data* defaults = document.Find("each");
    for (Data& resource : many.items) {
        if (!resource.IsMap())
            resource.Fail("should be a map");
        if (!defaults)
            continue;
        // The resource starts over as a copy of the defaults, and its former fields are laid on
        // top. Maps merge one level deep: a default `size` of {w: 1, h: 2} and an own `size` of
        // {w: 5} give {w: 5, h: 2}. Other values are replaced whole.
        for (Data& own : std::exchange(resource.items, defaults->items)) {
            Data* shared = resource.Find(own.key);
            if (shared && shared->IsMap() && own.IsMap())
                for (const Data& field : own.items)
                    shared->Set(field.key, field);
            else
                resource.Set(own.key, own);
        }
    }
}

bool IsAbstract(const Data& resource)
{
    const Data* flag = resource.Find("abstract");
    return flag && flag->text == "true";
}

} // namespace

std::string ReadContentFile(const std::filesystem::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    Require(stream.is_open(), "cannot be read");
    std::ostringstream bytes;
    // For an empty file this sets the fail bit of `bytes`, but the result is still an empty
    // string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const Data& ContentIndex::File::Yaml()
{
    if (!yaml) {
        Data document = ParseYaml(ReadContentFile(location), name);
        if (!document.IsMap())
            document.Fail("should be a map");
        if (document.Find("many"))
            ApplyDefaults(document);
        // Stored only after parsing and defaults have succeeded, so a malformed file throws again
        // at the next request instead of leaving half a result.
        yaml = std::move(document);
    }
    return *yaml;
}

ContentIndex::ContentIndex(const std::vector<std::filesystem::path>& folders)
{
    for (std::size_t layer = 0; layer < folders.size(); ++layer) {
        const std::filesystem::path& folder = folders[layer];
        if (!std::filesystem::is_directory(folder))
            throw Error(fmt::format("The content folder {} does not exist.", folder.string()));

        // Appending an empty name adds the trailing separator unless it is there already. For the
        // folder "content" the prefix is 8 long, and "content/ui/Bed.yaml" becomes "ui/Bed.yaml".
        const std::size_t prefixLength = (folder / "").native().size();
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
            if (!item.is_regular_file())
                continue;
            File file{item.path(), item.path().native().substr(prefixLength), layer};
            const std::string key = Text::ToLower(file.name);
            // The key is relative to the folder, so this matches a theme at its top and not one
            // further down. Inserting at the front puts later folders first.
            if (key == "theme.yaml")
                themeFiles.insert(themeFiles.begin(), std::move(file));
            else
                files[key] = std::move(file);
        }
    }
}

ContentIndex::File* ContentIndex::FindFile(const std::string& key)
{
    if (const auto exact = files.find(key); exact != files.end())
        return &exact->second;

    // Of files that differ only in their extension, an overlay's wins, and then YAML.
    const std::string stem = key + '.';
    File* best = nullptr;
    // Keys are sorted, so the candidates stand side by side. The dot in the stem keeps
    // "ui/bedroom.png" out of a search for "ui/bed".
    for (auto each = files.lower_bound(stem); each != files.end() && each->first.starts_with(stem); ++each) {
        const std::string_view extension = std::string_view(each->first).substr(key.size());
        const bool isYaml = extension == yamlExtension;
        File& file = each->second;
        // A `bed.png` in layer 1 beats a `bed.yaml` in layer 0, but within one layer the YAML
        // wins. Between two other types in one layer, the first by name stays.
        if ((isYaml || Asset::ImporterFor(extension)) &&
            (!best || file.layer > best->layer || (file.layer == best->layer && isYaml)))
            best = &file;
    }
    return best;
}

std::optional<ContentIndex::Entry> ContentIndex::Find(std::string_view path)
{
    const std::string key = Text::ToLower(path);
    File* file = FindFile(key);

    const std::size_t slash = key.rfind('/');
    // For "ui/icons/save" the holder is "ui/icons.yaml". A path without a slash has none.
    File* holder = slash != key.npos ? FindFile(key.substr(0, slash).append(yamlExtension)) : nullptr;
    // At equal layers the resource's own file wins, and the holder is then not even parsed.
    if (holder && (!file || holder->layer > file->layer))
        if (const Data* many = holder->Yaml().Find("many"))
            for (const Data& resource : many->items)
                if (Text::EqualsIgnoreCase(resource.key, path.substr(slash + 1)))
                    return Entry{key, holder->Path() + '/' + resource.key, holder->location, nullptr, &resource};

    if (!file)
        return std::nullopt;
    Entry entry{file->name, file->Path(), file->location};
    const std::string extension = Text::ToLower(ExtensionOf(file->name));
    if (extension != yamlExtension)
        entry.importer = Asset::ImporterFor(extension);
    else if (!file->Yaml().Find("many"))
        entry.data = &file->Yaml();
    // A file of many is no resource itself, so it sets neither field and counts as not found.
    return entry.importer || entry.data ? std::optional(std::move(entry)) : std::nullopt;
}

std::vector<std::string> ContentIndex::List(std::string_view folder)
{
    std::string prefix = Text::ToLower(folder);
    if (prefix.ends_with('/'))
        prefix.pop_back();

    std::vector<std::string> paths;
    // For the folder "ui" this is "ui.yaml", whose `many` resources lie in the folder. If it is a
    // single resource instead, its own path "ui" is beside the folder and not in it, hence the
    // erase.
    if (File* namesake = FindFile(prefix + std::string(yamlExtension))) {
        AddResourcesOf(*namesake, paths);
        std::erase(paths, namesake->Path());
    }
    // The slash keeps "uikit/" out of a listing of "ui". An empty prefix stays empty and so
    // matches every file.
    if (!prefix.empty())
        prefix += '/';
    for (auto each = files.lower_bound(prefix); each != files.end() && each->first.starts_with(prefix); ++each)
        AddResourcesOf(each->second, paths);

    // An overlay may hold a resource under the same path in another file.
    OrderedSet<std::string> seen;
    // Paths that differ only in case count as the same, and the first one found stays.
    std::erase_if(paths, [&](const std::string& path) { return !seen.insert(Text::ToLower(path)).second; });
    return paths;
}

// Abstract resources are left out here, although Find still gives them, so that templates can
// build on them.
void ContentIndex::AddResourcesOf(File& file, std::vector<std::string>& paths)
{
    const std::string extension = Text::ToLower(ExtensionOf(file.name));
    if (extension != yamlExtension) {
        if (Asset::ImporterFor(extension))
            paths.push_back(file.Path());
        return;
    }
    // A malformed file is logged and contributes nothing, and the rest of the listing goes on.
    try {
        if (const Data* many = file.Yaml().Find("many")) {
            for (const Data& resource : many->items)
                if (!IsAbstract(resource))
                    paths.push_back(file.Path() + '/' + resource.key);
        } else if (!IsAbstract(file.Yaml())) {
            paths.push_back(file.Path());
        }
    } catch (const Error& error) {
        Log::ErrorOnce(error.what());
    }
}

std::optional<std::filesystem::path> ContentIndex::Locate(std::string_view path)
{
    // With its extension, a file is found even if nothing can import it. Without one, FindFile
    // considers only YAML and importable files.
    const File* file = FindFile(Text::ToLower(path));
    return file ? std::optional(file->location) : std::nullopt;
}

std::vector<std::pair<std::string, std::filesystem::path>> ContentIndex::AllFiles() const
{
    std::vector<std::pair<std::string, std::filesystem::path>> all;
    all.reserve(themeFiles.size() + files.size());
    for (const File& file : themeFiles)
        all.emplace_back(file.name, file.location);
    for (const auto& [key, file] : files)
        all.emplace_back(file.name, file.location);
    return all;
}

const std::vector<Data>& ContentIndex::Themes()
{
    if (!themes) {
        // Collected in a local first, so that a theme that throws leaves `themes` unset.
        std::vector<Data> parsed;
        parsed.reserve(themeFiles.size());
        for (File& file : themeFiles)
            parsed.push_back(file.Yaml());
        themes = std::move(parsed);
    }
    return *themes;
}

} // namespace ringpath::engine
