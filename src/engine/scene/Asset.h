#pragma once

#include "engine/core/ValueCodec.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

namespace ringpath::engine {

/// Shared data from the content folder, loaded once and kept until shutdown.
class Asset : public Object {
public:
    using Importer = std::unique_ptr<Asset> (*)(const std::filesystem::path& file);

    /// Its resource path; for one that was described in place, where that was.
    const std::string& Path() const { return path; }
    /// The last part of its path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    std::string DebugName() const override { return path; }

    static bool RegisterImporter(std::string_view extension, Importer importer);
    /// Null when files of that kind are no assets.
    static Importer ImporterFor(std::string_view extension);

    template <class T>
    static std::unique_ptr<T> Construct()
    {
        return std::make_unique<T>();
    }

protected:
    /// After its fields were read from YAML. Throw to reject them.
    virtual void OnLoaded() {}

private:
    friend class Resources;

    /// Takes the first free identity from a hash of the path.
    void IdentifyByPath(std::unordered_set<int>& taken);

    std::string path;

    RINGPATH_FIELDS(Asset, Object)
};

/// A ".txt" or ".csv" file.
class TextAsset : public Asset {
public:
    std::string text;

    RINGPATH_FIELDS(TextAsset, Asset, text)
};

} // namespace ringpath::engine

/// Makes files with that extension, such as ".ogg", loadable as assets. The function throws when it cannot read one.
#define RINGPATH_IMPORTER(extension, function)                                                                         \
    [[maybe_unused]] static const bool BOOST_DESCRIBE_PP_CAT(isImporterRegistered, __LINE__) =                         \
        ::ringpath::engine::Asset::RegisterImporter(extension, function);
