#pragma once

#include "engine/scene/Asset.h"

namespace ringpath::engine {
class Node;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

/// Named lists of templates, such as "PrefabLibrary/GraphicEffect", whose users find an entry by its name.
class PrefabLib : public Asset {
public:
    struct PrefabObject {
        Ref<Node> prefab;
        std::string name;

        RINGPATH_RECORD(PrefabObject, prefab, name)
    };

    struct ScriptableObjectAsset {
        Ref<Asset> so;
        std::string name;

        RINGPATH_RECORD(ScriptableObjectAsset, so, name)
    };

    struct SpriteObject {
        std::vector<Ref<Sprite>> sprites;
        std::vector<std::string> names;

        RINGPATH_RECORD(SpriteObject, sprites, names)
    };

    /// The template of that name, or none.
    Ref<Node> Find(std::string_view name) const;

    /// Where its templates were gathered from, for whoever edits it.
    std::string prefabFolderPath;
    std::vector<PrefabObject> prefabs;
    // Only `prefabs` is read by the game; the rest is kept for whoever edits the library.
    std::vector<ScriptableObjectAsset> sos;
    std::vector<SpriteObject> sprites;
    std::vector<Ref<PrefabLib>> childPrefabLibs;
    bool LoadPreafabs = true;
    bool LoadSos = true;
    bool LoadSprites = true;

    RINGPATH_FIELDS(PrefabLib, Asset, prefabFolderPath, prefabs, sos, sprites, childPrefabLibs, LoadPreafabs, LoadSos,
                    LoadSprites)
};

} // namespace ringpath::game
