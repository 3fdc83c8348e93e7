#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ordered.h"
#include "game/config/ItemData.h"

namespace ringpath::engine {
class Node;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

/// The templates of map blocks, bodies, skills and buildings, and the item definitions of the four type folders
/// "ScriptableObjects/ItemSO/{type}", all by name, loaded once at start-up. `GetItemData` is the game's item lookup.
/// A name that repeats within one of its dictionaries is an error naming both places; the first one stays.
class PrefabManager {
public:
    using Templates = OrderedMap<std::string, Ref<Node>>;
    using Items = OrderedMap<std::string, Ref<ItemData>>;

    /// Loads everything in its first step, unless that was done before, and ends a frame later.
    static Task LoadPrefabs();
    /// None for a name that no definition carries; names are compared exactly.
    static Ref<ItemData> GetItemData(std::string_view itemName);

    static const Templates& blockPrefabs() { return Get().blocks; }
    static const Templates& bodyPrefabs() { return Get().bodies; }
    static const Templates& skills() { return Get().skillTemplates; }
    static const Templates& builds() { return Get().buildTemplates; }
    /// By the item type's name, then by item name.
    static const OrderedMap<std::string, Items>& itemSOPrefabs() { return Get().itemsByType; }
    static const Items& itemSOCacheFromName() { return Get().items; }
    static bool isLoaded() { return Get().loaded; }

private:
    struct Loaded {
        Templates blocks, bodies, skillTemplates, buildTemplates;
        OrderedMap<std::string, Items> itemsByType;
        Items items;
        bool loaded = false;
    };

    static Loaded& Get();
    static void Load();
};

/// Every item definition under "ScriptableObjects/ItemSO", in any folder, loaded on first use.
class ItemLibrary {
public:
    static const std::vector<Ref<ItemData>>& Items();
    static void Refresh();
    /// None for a missing item or icon.
    static Ref<Sprite> GetIcon(Ref<ItemData> item);

private:
    struct Loaded {
        std::vector<Ref<ItemData>> items;
        bool loaded = false;
    };
};

/// The body templates under "Body", by name, loaded on first use.
class MonsterLibrary {
public:
    static const std::vector<std::string>& Names();
    static Ref<Node> GetPrefab(std::string_view name);
    static void Refresh();

private:
    struct Loaded {
        std::vector<std::string> monsterNames;
        PrefabManager::Templates monsterPrefabs;
    };
};

} // namespace ringpath::game
