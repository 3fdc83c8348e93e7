// Loading the templates and item definitions by name.
#include "game/config/PrefabManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace ringpath::game {

namespace {

/// Adds under the name unless it is taken, which is an error naming both places.
template <class Map, class Value>
void AddNamed(Map& into, std::string_view dictionary, const std::string& name, Value value)
{
    // When the name is taken, emplace leaves the map as it was and `entry` points at the earlier
    // holder, which the error can then name. `value` is copied in rather than moved, because the
    // error still needs it.
    const auto [entry, added] = into.emplace(name, value);
    if (!added)
        Log::Error("[PrefabManager] {} \"{}\" 重名: {} 与 {}", dictionary, name, entry->second->DebugName(),
                   value->DebugName());
}

void LoadTemplates(PrefabManager::Templates& into, std::string_view folder)
{
    // The folder also serves as the dictionary's name in the error.
    for (const Ref<Node>& found : Resources::LoadAll<Node>(folder))
        AddNamed(into, folder, found->Name(), found);
}

} // namespace

PrefabManager::Loaded& PrefabManager::Get()
{
    return Store::Get<Loaded>();
}

Task PrefabManager::LoadPrefabs()
{
    Load();
    co_await NextFrame();
}

void PrefabManager::Load()
{
    Loaded& loaded = Get();
    if (loaded.loaded)
        return;
    // Set before the loading, so isLoaded() already answers true while the tables fill, and a
    // second call does not begin again.
    loaded.loaded = true;
    Log::Info("LoadPrefabs");
    LoadTemplates(loaded.blocks, "MapBlock");
    LoadTemplates(loaded.bodies, "Body");
    for (const ItemType type : EnumValues<ItemType>()) {
        const std::string typeName = EnumName(type);
        // Makes the type's dictionary even if its folder is empty. The reference is used only
        // until the next type is inserted.
        Items& ofType = loaded.itemsByType[typeName];
        for (const Ref<ItemData>& item : Resources::LoadAll<ItemData>("ScriptableObjects/ItemSO/" + typeName)) {
            // Names are checked within the type and then across all types. If two types each have
            // a "Stone", both stay in their own dictionaries, but `items` keeps the one of the
            // earlier type and logs the other.
            AddNamed(ofType, typeName, item->itemName, item);
            AddNamed(loaded.items, "ItemSO", item->itemName, item);
        }
    }
    LoadTemplates(loaded.skillTemplates, "Skill");
    LoadTemplates(loaded.buildTemplates, "Build");
}

// Does not load by itself: until LoadPrefabs has run, the table is empty and the answer is null.
Ref<ItemData> PrefabManager::GetItemData(std::string_view itemName)
{
    const Items& items = Get().items;
    const auto entry = items.find(itemName);
    return entry == items.end() ? nullptr : entry->second;
}

const std::vector<Ref<ItemData>>& ItemLibrary::Items()
{
    Loaded& loaded = Store::Get<Loaded>();
    // A flag rather than a test for emptiness, so a folder without items is not searched at every
    // call.
    if (!loaded.loaded) {
        loaded.items = Resources::LoadAll<ItemData>("ScriptableObjects/ItemSO");
        loaded.loaded = true;
    }
    return loaded.items;
}

void ItemLibrary::Refresh()
{
    Store::Get<Loaded>() = {};
    Items();
}

Ref<Sprite> ItemLibrary::GetIcon(Ref<ItemData> item)
{
    return item && item->icon ? Ref<Sprite>(item->icon) : nullptr;
}

const std::vector<std::string>& MonsterLibrary::Names()
{
    // Here emptiness stands for not loaded, so the folder is searched again at each call while it
    // yields no bodies.
    if (Store::Get<Loaded>().monsterNames.empty())
        Refresh();
    return Store::Get<Loaded>().monsterNames;
}

Ref<Node> MonsterLibrary::GetPrefab(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (Store::Get<Loaded>().monsterPrefabs.empty())
        Refresh();
    const PrefabManager::Templates& prefabs = Store::Get<Loaded>().monsterPrefabs;
    const auto entry = prefabs.find(name);
    return entry == prefabs.end() ? nullptr : entry->second;
}

void MonsterLibrary::Refresh()
{
    Loaded& loaded = Store::Get<Loaded>() = {};
    for (const Ref<Node>& body : Resources::LoadAll<Node>("Body")) {
        loaded.monsterNames.push_back(body->Name());
        // A repeated name appears twice in the list of names, while the map keeps the last body,
        // unlike AddNamed, which keeps the first.
        loaded.monsterPrefabs[body->Name()] = body;
    }
}

} // namespace ringpath::game
