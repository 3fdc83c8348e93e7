/*
 * Turns a path into a live object that is read at most once. A path is looked up in the content
 * index, and its entry is imported, built as an asset or built as a template. `Once` stores the
 * resulting handle or the error under a key, and later requests get the same outcome. `Load` ends
 * in `LoadOrLog`, which turns exceptions into a log line and an empty handle, while `LoadObject`
 * and `LoadInline` let them through.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/content/ContentIndex.h"
#include "engine/scene/content/ContentReader.h"
#include "engine/scene/content/Description.h"
#include "engine/scene/content/TemplateBuilder.h"

namespace ringpath::engine {
namespace {

// Puts the entry's key before the importer's message, so that the log tells which resource failed.
std::unique_ptr<Asset> Import(const ContentIndex::Entry& entry)
{
    try {
        return entry.importer(entry.file);
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", entry.key, error.what()));
    }
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    const Ref<TextAsset> asset = Load<TextAsset>(path);
    return asset ? std::optional(asset->text) : std::nullopt;
}

bool Resources::Exists(std::string_view path)
{
    try {
        return ContentIndex::Get().Find(path).has_value();
    } catch (const FormatError&) {
        // A format error here means a faulty resource, not an absent one, so `ReadScene` does not
        // report it as missing.
        return true;
    }
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    return ContentIndex::Get().List(folder);
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path)
{
    return ContentIndex::Get().Locate(path);
}

Handle Resources::LoadOrLog(std::string_view path, const ReferenceType& wanted)
{
    try {
        return Select(LoadObject(path), wanted);
    } catch (const std::exception& error) {
        Log::ErrorOnce(error.what());
        return {};
    }
}

// The object itself comes first, then a node's own components in their order. Components on its
// children are not searched.
Handle Resources::Select(Object* object, const ReferenceType& wanted)
{
    if (wanted.accepts(object))
        return object->GetHandle();
    if (const auto* node = dynamic_cast<const Node*>(object))
        for (const auto& component : node->ComponentSpan())
            if (wanted.accepts(component.get()))
                return component->GetHandle();
    return {};
}

/// `build` names its object before it reads any field, so that resources can refer to each other in a circle.
template <class Build>
Object& Resources::Once(const std::string& key, Build build)
{
    // The record is made before `build` runs, so a nested request for the same key finds it and
    // does not build again. Nested builds may add records, but references into an unordered map
    // survive that.
    auto [entry, isNew] = Store::Get<Resources>().loaded.try_emplace(key);
    Loaded& loaded = entry->second;
    try {
        if (isNew)
            build(loaded.object);
    } catch (...) {
        // The error is kept, so later requests throw it again instead of retrying.
        loaded.error = std::current_exception();
    }
    if (loaded.error)
        std::rethrow_exception(loaded.error);
    // Reached with no handle when a build asks for its own key before it has set `result`.
    Require(loaded.object.WasSet(), "a resource needs itself in order to be read");
    return *loaded.object.Readable();
}

Object* Resources::LoadObject(std::string_view path)
{
    const std::optional<ContentIndex::Entry> entry = ContentIndex::Get().Find(path);
    if (!entry)
        return nullptr;
    // Keyed by the entry and not by the path as asked, so all spellings that lead to one entry
    // share one object.
    return &Once(entry->key, [&](Handle& result) {
        if (entry->importer) {
            result = Keep(Import(*entry), entry->path).GetHandle();
            return;
        }
        Description description = Description::Of(*entry);
        if (description.IsAsset())
            BuildAsset(description, nullptr, entry->path, result);
        else
            TemplateBuilder::Build(description, result);
    });
}

Object& Resources::LoadInline(const Data& data, const TypeInfo& expected)
{
    // The type name is part of the key, so equal data under two expected types gives two assets.
    return Once(fmt::format("{}{}", expected.name, WriteJson(data)), [&](Handle& result) {
        const std::string place = fmt::format("{}:{}", data.file ? *data.file : "", data.line);
        BuildAsset(Description::OfInlineAsset(data), &expected, place, result);
    });
}

void Resources::BuildAsset(const Description& description, const TypeInfo* type, std::string path, Handle& result)
{
    const Data& className = description.assetClass;
    // A class named in the description wins over the type that the field expects. `LoadObject`
    // passes no type, so there the description must name one.
    if (!className.IsNull())
        type = TypeInfo::Find(className.text);
    if (!type || !type->create || !type->IsOrDerivesFrom("Asset"))
        (className.IsNull() ? description.entries : className).Fail("names no class of asset");

    Asset& asset = Keep(std::unique_ptr<Asset>(static_cast<Asset*>(type->create().release())), std::move(path));
    // Set before the fields are read, so that a field that leads back to this asset finds its
    // handle.
    result = asset.GetHandle();
    ContentReader reader;
    const Reader::Step step(reader, type->name);
    type->Read(static_cast<Object*>(&asset), description.entries, reader);
    try {
        asset.OnLoaded();
    } catch (const std::exception& error) {
        reader.Fail(description.entries, error.what());
    }
}

Asset& Resources::Keep(std::unique_ptr<Asset> asset, std::string path)
{
    asset->path = std::move(path);
    asset->IdentifyByPath(Store::Get<Resources>().assetIds);
    // The list holds pointers, so the reference stays valid as the list grows.
    return *Store::Get<Resources>().assets.emplace_back(std::move(asset));
}

} // namespace ringpath::engine
