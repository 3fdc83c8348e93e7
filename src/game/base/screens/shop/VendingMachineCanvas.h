#pragma once

#include "engine/core/Ordered.h"
#include "game/exploration/screens/ShopCanvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ringpath::engine {
class Random;
}

namespace ringpath::game {

/// The vending machine's shop. Every machine of the device shares one stock, drawn from a seed: eight basic goods,
/// materials and weapons from the drop tables of the unlocked maps, and a vegetable. It is drawn anew when the screen
/// opens ten minutes of wall-clock time after the last draw; until then what was bought is remembered, across
/// restarts too. Stock, seed and time live in the preferences, outside the save slots.
class VendingMachineCanvas : public ShopCanvas {
public:
    static constexpr std::int64_t RefreshIntervalSeconds = 600;
    static constexpr const char* RefreshTimeKey = "VendingMachine_RefreshTime";
    static constexpr const char* SeedKey = "VendingMachine_Seed";
    static constexpr const char* StockKey = "VendingMachine_Stock";
    /// Of what the machine pays for what it buys back.
    static constexpr float SaleShare = 0.5f;

    /// Goods that every stock holds, at a price of their own.
    struct BasicGoods {
        const char* name;
        int price, minStock, maxStock;
    };
    static constexpr std::array<BasicGoods, 8> BasicGoodsList{{
        {"木材", 8, 20, 50},
        {"石头", 5, 20, 50},
        {"燧石", 12, 10, 30},
        {"纤维", 4, 20, 50},
        {"草叶", 4, 20, 50},
        {"绷带", 35, 5, 15},
        {"红野果", 12, 10, 30},
        {"木箭", 5, 20, 50},
    }};
    /// One of them is in every stock.
    static constexpr std::array<const char*, 2> Vegetables{"蘑菇", "萝卜"};

    /// The prices of a material of the item drop table, a weapon of the weapon drop table and a vegetable.
    static int MaterialPrice(const ItemData& data);
    static int WeaponPrice(const ItemData& data);
    static int VegetablePrice(const ItemData& data);

    OptionalRef<Label> refreshTimerText;

    static void GetSingleton(Callback<void(Ref<VendingMachineCanvas>)> callback);
    /// Opens the screen as a full panel and shows it.
    static void OpenMachine();
    /// Draws a new stock now, as an opening after the period would.
    static void ForceRefresh();

    void Show();
    void UpdateTitle() override;
    void UpdateRefreshTimer();

    /// Draws the stock from the current seed, in its fixed order, without touching the game's shared chance.
    static void InitShopItems();
    static void LoadStockRecord();
    static void ApplyStockRecord();
    static void SaveStockRecord();
    /// "name_quality".
    static std::string GetStockKey(const ShopItemInfo& info);
    /// At least `minQuality`, at most one step past what the equipment bench can make, and never past `卓越`.
    static BlueprintQuality GetRandomQuality(Random& random, BlueprintQuality minQuality);

    static std::int64_t LastRefreshTimestamp();
    static int RandomSeed();

protected:
    void OnUpdate() override;
    float SellShare() const override { return SaleShare; }
    std::string FormatCoins(int coins) const override;
    std::string_view FullBackpackSaleMessage() const override { return "背包已满，无法获得钱币"; }
    void OnOfferBought(const ShopItemInfo& offer) override;
    void SetTabSelected(Ref<Button> tab, bool selected) override;

private:
    /// A new stock from the current time: seed, empty record, the three preferences saved.
    static void Regenerate(std::int64_t now);
    static void AddShopItem(Random& random, const std::string& itemName, int price, int minStock, int maxStock,
                            BlueprintQuality quality);
    static void AddProgressBasedItems(Random& random, const std::vector<std::string>& unlockedMaps);
    static void AddProgressBasedWeapons(Random& random, const std::vector<std::string>& unlockedMaps);
    static void AddRandomVegetable(Random& random);

    RINGPATH_FIELDS(VendingMachineCanvas, ShopCanvas, refreshTimerText)
};

} // namespace ringpath::game
