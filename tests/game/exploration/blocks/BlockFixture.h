#pragma once

#include "../../items/HeroFixture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/blocks/MapBlock.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemController.h"

namespace ringpath::game {

/// The fixture hero with an item controller, and blocks made from the real templates as the block controller makes
/// them, without a map.
class BlockFixture : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        Screen::SetSize({1080, 1920});
        Spawn("{}")->Add<ItemController>();
    }

    /// A copy of the template, created and filled from the cell's plan.
    template <class T>
    Ref<T> Place(std::string_view templateName, const PreviewTileInfo& info = {})
    {
        const Ref<Node> copy = Instantiate(PrefabManager::blockPrefabs().at(std::string(templateName)));
        copy->SetName(std::string(templateName));
        const Ref<T> block = copy->Get<T>();
        block->OnCreate(nullptr, nullptr);
        block->ApplyPreview(info);
        return block;
    }

    static std::shared_ptr<PreviewDropInfo> Drop(std::string_view item, int amount,
                                                 BlueprintQuality quality = BlueprintQuality::Normal)
    {
        auto drop = std::make_shared<PreviewDropInfo>();
        drop->item = Def(item);
        drop->finalAmount = amount;
        drop->quality = quality;
        return drop;
    }

    static PreviewTileInfo Cell(PreviewDropList drops, std::string displayName = {})
    {
        PreviewTileInfo info;
        info.drops = std::move(drops);
        info.displayName = std::move(displayName);
        return info;
    }

    /// Runs the block's entry as the walk does, to the point where it waits for the block with its screen open.
    Task Enter(Ref<MapBlock> block)
    {
        Task entering = block->HeroEnter(hero);
        Step(2);
        StepSeconds(0.5f);
        return entering;
    }

    static int Count(const Inventory& inventory, std::string_view name) { return inventory.CountItem(Def(name)); }
};

} // namespace ringpath::game
