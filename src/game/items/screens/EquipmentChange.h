#pragma once

#include <memory>
#include <string>

namespace ringpath::game {

class HeroInventory;
class Inventory;
class ItemInstance;

/// Putting equipment on from the backpack and taking it off into the backpack, written once for the double clicks,
/// the drops and the tooltip's actions: into a free slot, by shifting the runes, or by swapping out what is worn.
/// When the backpack refuses what was displaced, the change is undone whole and nothing is lost.
class EquipmentChange {
public:
    enum class Result {
        Equipped,
        RunesShifted,
        Swapped,
        /// Taken off into the backpack.
        Unequipped,
        /// A rune of that name is already worn.
        DuplicateRune,
        /// The displaced item did not fit into the backpack; everything is as it was.
        BackpackFull,
        /// The backpack said it had room and then refused the item; it is worn again as before.
        AddRefused,
        /// The item could not be put on; everything is as it was.
        EquipFailed,
        /// No slot takes it and nothing worn could make room.
        NoSlot,
        /// The item is not in the backpack, or not worn.
        NotThere,
    };

    struct Outcome {
        Result result = Result::NotThere;
        /// What was taken off to make room, when anything.
        std::shared_ptr<ItemInstance> displaced;
    };

    /// The message of a refusal because the backpack is full.
    static constexpr const char* BackpackFullMessage = "背包已满，无法卸下装备";

    static Outcome EquipFromBackpack(Inventory& backpack, HeroInventory& equipment,
                                     const std::shared_ptr<ItemInstance>& item);
    /// Moves an item into the backpack and puts on the very entry that the move made or merged into.
    static bool TransferAndEquip(Inventory& source, const std::shared_ptr<Inventory>& backpack,
                                 HeroInventory& equipment, const std::shared_ptr<ItemInstance>& item,
                                 std::shared_ptr<ItemInstance>& delivered);
    /// Takes a worn item off into the backpack, or leaves it worn when the backpack cannot take it (and shows
    /// that it is full when it said so before anything moved).
    static Result UnequipToBackpack(HeroInventory& equipment, Inventory& backpack,
                                    const std::shared_ptr<ItemInstance>& item);
    /// "背包已满，无法卸下装备" for 2 seconds with sound.
    static void ShowBackpackFull();
    /// The same name as a rune in any of the four rune slots.
    static bool WearsRuneNamed(const HeroInventory& equipment, const std::string& name);
};

} // namespace ringpath::game
