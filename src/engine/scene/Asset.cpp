#include "engine/scene/Asset.h"

#include "engine/core/Text.h"
#include "engine/scene/content/ContentIndex.h"

#include <map>

namespace ringpath::engine {
namespace {

/// Filled before main() and constant after that.
std::map<std::string_view, Asset::Importer>& Importers()
{
    static std::map<std::string_view, Asset::Importer> importers;
    return importers;
}

std::unique_ptr<Asset> ImportText(const std::filesystem::path& file)
{
    auto asset = std::make_unique<TextAsset>();
    asset->text = ReadContentFile(file);
    Require(Text::IsValid(asset->text), "is not UTF-8");
    Require(!asset->text.starts_with("\uFEFF"), "begins with a byte-order mark");
    return asset;
}

} // namespace

RINGPATH_REGISTER(Asset)
RINGPATH_REGISTER(TextAsset)
RINGPATH_IMPORTER(".txt", ImportText)
RINGPATH_IMPORTER(".csv", ImportText)

bool Asset::RegisterImporter(std::string_view extension, Importer importer)
{
    return Importers().emplace(extension, importer).second;
}

Asset::Importer Asset::ImporterFor(std::string_view extension)
{
    const auto entry = Importers().find(extension);
    return entry != Importers().end() ? entry->second : nullptr;
}

void Asset::IdentifyByPath(std::unordered_set<int>& taken)
{
    // The sign bit set keeps it apart from the counted identities and from 0; a clash takes the next value down.
    auto id = static_cast<std::uint32_t>(Text::StableHash(path)) | 0x80000000u;
    while (!taken.insert(static_cast<int>(id)).second)
        id = (id - 1) | 0x80000000u;
    SetInstanceId(static_cast<int>(id));
}

} // namespace ringpath::engine
