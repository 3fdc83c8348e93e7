#include "check/Check.h"
#include "engine/core/Error.h"
#include "engine/render/Sprite.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"

#include <fmt/format.h>

namespace ringpath::check {

/// Loading reads only a picture's size.
RINGPATH_CHECK(EverySpriteCanBeDrawn)
{
    for (const Ref<Sprite> sprite : Resources::LoadAll<Sprite>(""))
        Guarded(sprite, [&] { sprite->Rasterize({16, 16}); });
}

/// Two icons of other names that come out pixel for pixel alike are one picture to the player, who could not tell
/// their items apart. One icon named by two items is the item check's to report.
RINGPATH_CHECK(NoTwoItemsAreDrawnAlike)
{
    (void)game::PrefabManager::LoadPrefabs();
    struct Drawn {
        std::string item;
        const Object* icon;
    };
    std::map<std::string, Drawn> drawn;
    for (const auto& [name, item] : game::PrefabManager::itemSOCacheFromName()) {
        if (!item->icon)
            continue;
        Picture picture;
        try {
            picture = item->icon->Rasterize({32, 32});
        } catch (const Error&) {
            continue; // the sprite check names it
        }
        const std::span<const Color32> pixels = picture.Pixels();
        std::string key(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
        const auto [entry, added] = drawn.emplace(std::move(key), Drawn{name, item->icon.Get()});
        if (!added && entry->second.icon != item->icon.Get())
            Log::Error("{}: its icon is drawn exactly as {}'s is", item->DebugName(), entry->second.item);
    }
}

} // namespace ringpath::check
