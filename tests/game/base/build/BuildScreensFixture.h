#pragma once

#include "engine/core/Text.h"
#include "game/base/BaseFixture.h"
#include "game/base/Warehouse.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/hero/Hero.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/BaseCanvas.h"

namespace ringpath::game {

/// The real base with a building table of our own: the bench rises one level for two wood; the campfire's second
/// level and the workbench wait for flint that nobody holds; the warehouse has three levels; the mailbox is cheap.
class BuildScreensFixture : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        AddContent("configData/BuildFormulaConfig.txt", "建筑台_2&建筑台&&2木材&\n"
                                                        "篝火&篝火&&3木材+2石头&\n"
                                                        "篝火_2&篝火&材料:燧石&4木材&\n"
                                                        "工作台&工作台&材料:燧石&1木材&\n"
                                                        "工作台_2&工作台&&5木材&\n"
                                                        "信箱&信箱&&1木材&\n"
                                                        "仓库&仓库&&&\n"
                                                        "仓库_2&仓库&&2石头&\n"
                                                        "仓库_3&仓库&&9石头&\n");
        LayContent();
        DataManager::Init();
        LocalizationManager::Init();
        EnterBase();
    }

    /// A test's own files, laid before the tables and templates are read.
    virtual void LayContent() {}

    /// Loads the screen on its first use and hands over the one copy.
    template <class Screen>
    Ref<Screen> Loaded()
    {
        Screen::GetSingleton(nullptr);
        Step(3);
        return BaseCanvas::Loaded<Screen>();
    }

    static Ref<Hero> TheHero() { return Hero::SceneHero(); }
    static Inventory& Backpack() { return *Hero::SceneHero()->backpack; }
    static Inventory& Storage() { return *Builds()->GetWarehouseStorage(); }

    static std::shared_ptr<ItemInstance> Item(std::string_view name, int quantity)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity);
    }
    static int Count(const Inventory& inventory, std::string_view name)
    {
        return inventory.CountItem(PrefabManager::GetItemData(name));
    }
    /// A warehouse beside the hero, which then holds what is given.
    void BuildWarehouse(std::initializer_list<std::pair<std::string_view, int>> stored)
    {
        ASSERT_TRUE(Builds()->CreateBuild("仓库", -1, 1));
        for (const auto& [name, quantity] : stored)
            Storage().AddItem(Item(name, quantity));
    }
    void Carry(std::initializer_list<std::pair<std::string_view, int>> carried)
    {
        for (const auto& [name, quantity] : carried)
            Backpack().AddItem(Item(name, quantity));
    }

    bool ShowedMessage(std::string_view text) const
    {
        return WasLogged(fmt::format("[PopMsgPanel] ShowMsg: {}", text));
    }
};

} // namespace ringpath::game
