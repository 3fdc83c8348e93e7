/*
 * Gives the fixed table and key names as compile-time text, so that a screen can pass a constant
 * to `LocalizationManager::Get` in place of a literal. One macro list is expanded twice inside
 * `UI`, first into a named constant per key and then into an array of those constants, so the two
 * cannot drift apart. `Item` holds endings instead, which have to be joined to an item's name
 * before a lookup. Nothing here runs or keeps state: whether a key really has a text shows only
 * when `Get` searches the loaded table.
 */
#pragma once

#include <array>
#include <string_view>

// Every key of the interface table that the screens ask for by its fixed name.
#define RINGPATH_UI_KEYS(KEY)                                                                                          \
    KEY(language_change)                                                                                               \
    KEY(language_settings)                                                                                             \
    KEY(firstCanvas_playGame)                                                                                          \
    KEY(firstCanvas_continueGame)                                                                                      \
    KEY(firstCanvas_save)                                                                                              \
    KEY(firstCanvas_loadSave)                                                                                          \
    KEY(firstCanvas_newGame)                                                                                           \
    KEY(firstCanvas_deleteSave)                                                                                        \
    KEY(slot_all)                                                                                                      \
    KEY(slot_None)                                                                                                     \
    KEY(slot_LeftHand)                                                                                                 \
    KEY(slot_RightHand)                                                                                                \
    KEY(slot_Head)                                                                                                     \
    KEY(slot_Body)                                                                                                     \
    KEY(slot_Legs)                                                                                                     \
    KEY(slot_Gloves)                                                                                                   \
    KEY(slot_Backpack)                                                                                                 \
    KEY(slot_Ring)                                                                                                     \
    KEY(slot_Ammo)                                                                                                     \
    KEY(slot_Rune1)                                                                                                    \
    KEY(slot_Rune2)                                                                                                    \
    KEY(food_filter_全部)                                                                                              \
    KEY(food_filter_肉类)                                                                                              \
    KEY(food_filter_其它)                                                                                              \
    KEY(portal_from_start)                                                                                             \
    KEY(portal_from_midlayer)                                                                                          \
    KEY(portal_midlayer_locked)                                                                                        \
    KEY(portal_from_deeplayer)                                                                                         \
    KEY(portal_deeplayer_locked)                                                                                       \
    KEY(portal_boss)                                                                                                   \
    KEY(portal_boss_locked)                                                                                            \
    KEY(portal_unknown_map)                                                                                            \
    KEY(portal_unknown)                                                                                                \
    KEY(buff_中毒)                                                                                                     \
    KEY(buff_食物增益)                                                                                                 \
    KEY(buff_鹿灵轻盈)                                                                                                 \
    KEY(buff_燃烧)                                                                                                     \
    KEY(buff_流血)                                                                                                     \
    KEY(build_level)                                                                                                   \
    KEY(prop_Attack)                                                                                                   \
    KEY(prop_Defense)                                                                                                  \
    KEY(prop_MaxHealth)                                                                                                \
    KEY(prop_AttackSpeed)                                                                                              \
    KEY(prop_Crit)                                                                                                     \
    KEY(prop_CritDamageRatio)                                                                                          \
    KEY(prop_MoveSpeed)                                                                                                \
    KEY(prop_Dodge)                                                                                                    \
    KEY(prop_HealthRegen)                                                                                              \
    KEY(prop_ArmorPenetration)                                                                                         \
    KEY(stage_Entrance)                                                                                                \
    KEY(stage_Shallow)                                                                                                 \
    KEY(stage_Center)                                                                                                  \
    KEY(stage_Deep)                                                                                                    \
    KEY(enemy_bonus_title)

namespace ringpath::game {

/// The names of the translation tables and of their keys, each written as itself, so that a misspelt key fails to
/// compile. Keys made at run time ("stage_" and a stage, "prop_" and a stat, an item name and a suffix) are not here.
struct LocalN {
    // A new key needs just one more KEY line in the list above, and both the constant and the
    // array entry follow from it. Each entry must be a valid identifier, may appear only once, and
    // may not be called `TABLE` or `keys`, because it becomes a member of this struct beside those
    // two. Every line of the list but the last ends in a backslash, so an entry added at the end
    // also needs one on the line before it.
    struct UI {
        // Goes in as the `tableName` of `Get`. It must equal the part of the table's resource path
        // after the last slash, because `LocalizationManager::Init` files the tables under that
        // part. It stands outside the macro list, so `keys` holds no table name.
        static constexpr std::string_view TABLE = "UI";
// `#key` turns the entry into a literal, so KEY(slot_Head) becomes a constant `slot_Head` with the
// value "slot_Head". Renaming an entry therefore also changes the text that is looked up, and the
// table's row has to be renamed with it. The compiler finds the uses of the old constant but
// cannot see the table; a forgotten row shows on screen as "<缺少Key:slot_Head>".
#define RINGPATH_UI_KEY_CONSTANT(key) static constexpr std::string_view key = #key;
        // The constants have to be declared before `keys`, since the initializer of a static
        // member sees only the members above it. In the second pass each entry becomes its name
        // and a comma, and the comma left after the last one is allowed in a braced list.
        // `std::array` deduces its length and element type from the entries, so no count needs
        // upkeep, and the array keeps the order of the list.
        RINGPATH_UI_KEYS(RINGPATH_UI_KEY_CONSTANT)
#undef RINGPATH_UI_KEY_CONSTANT
#define RINGPATH_UI_KEY_ENTRY(key) key,
        static constexpr std::array keys{RINGPATH_UI_KEYS(RINGPATH_UI_KEY_ENTRY)};
#undef RINGPATH_UI_KEY_ENTRY
    };

    /// Three texts of every item, whose keys are its name followed by these.
    struct Item {
        // A separate table from "UI", so a key built from an item's name has to be looked up with
        // this name.
        static constexpr std::string_view TABLE = "Item";
        // An ending, not a whole key: for an item named Sword the lookup key is "Sword_itemName".
        // The underscore belongs to the ending, so the caller adds no separator.
        static constexpr std::string_view itemName = "_itemName";
        // This text is also the beginning of `describe2`. Code that sorts keys by kind must
        // compare the end of the key, since a plain search for "_describe" also finds
        // "Sword_describe2".
        static constexpr std::string_view describe = "_describe";
        static constexpr std::string_view describe2 = "_describe2";
        // Lets code go through an item's texts without naming each ending. A further ending has to
        // be added here as well as declared above, because this list, unlike `UI::keys`, is
        // written by hand.
        static constexpr std::array suffixes{itemName, describe, describe2};
    };
};

} // namespace ringpath::game
