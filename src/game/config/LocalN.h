#pragma once

#include <array>
#include <string_view>

namespace ringpath::game {

/// The names of the translation tables and of their keys, each written as itself, so that a misspelt key fails to
/// compile. Keys made at run time ("stage_" and a stage, "prop_" and a stat, an item name and a suffix) are not here.
struct LocalN {
    struct UI {
        static constexpr std::string_view TABLE = "UI";
        static constexpr std::string_view language_change = "language_change";
        static constexpr std::string_view language_settings = "language_settings";
        static constexpr std::string_view firstCanvas_playGame = "firstCanvas_playGame";
        static constexpr std::string_view firstCanvas_continueGame = "firstCanvas_continueGame";
        static constexpr std::string_view firstCanvas_save = "firstCanvas_save";
        static constexpr std::string_view firstCanvas_loadSave = "firstCanvas_loadSave";
        static constexpr std::string_view firstCanvas_newGame = "firstCanvas_newGame";
        static constexpr std::string_view firstCanvas_deleteSave = "firstCanvas_deleteSave";
        static constexpr std::string_view slot_all = "slot_all";
        static constexpr std::string_view slot_None = "slot_None";
        static constexpr std::string_view slot_LeftHand = "slot_LeftHand";
        static constexpr std::string_view slot_RightHand = "slot_RightHand";
        static constexpr std::string_view slot_Head = "slot_Head";
        static constexpr std::string_view slot_Body = "slot_Body";
        static constexpr std::string_view slot_Legs = "slot_Legs";
        static constexpr std::string_view slot_Gloves = "slot_Gloves";
        static constexpr std::string_view slot_Backpack = "slot_Backpack";
        static constexpr std::string_view slot_Ring = "slot_Ring";
        static constexpr std::string_view slot_Ammo = "slot_Ammo";
        static constexpr std::string_view slot_Rune1 = "slot_Rune1";
        static constexpr std::string_view slot_Rune2 = "slot_Rune2";
        static constexpr std::string_view food_filter_全部 = "food_filter_全部";
        static constexpr std::string_view food_filter_肉类 = "food_filter_肉类";
        static constexpr std::string_view food_filter_其它 = "food_filter_其它";
        static constexpr std::string_view portal_from_start = "portal_from_start";
        static constexpr std::string_view portal_from_midlayer = "portal_from_midlayer";
        static constexpr std::string_view portal_midlayer_locked = "portal_midlayer_locked";
        static constexpr std::string_view portal_from_deeplayer = "portal_from_deeplayer";
        static constexpr std::string_view portal_deeplayer_locked = "portal_deeplayer_locked";
        static constexpr std::string_view portal_boss = "portal_boss";
        static constexpr std::string_view portal_boss_locked = "portal_boss_locked";
        static constexpr std::string_view portal_unknown_map = "portal_unknown_map";
        static constexpr std::string_view portal_unknown = "portal_unknown";
        static constexpr std::string_view buff_中毒 = "buff_中毒";
        static constexpr std::string_view buff_食物增益 = "buff_食物增益";
        static constexpr std::string_view buff_鹿灵轻盈 = "buff_鹿灵轻盈";
        static constexpr std::string_view buff_燃烧 = "buff_燃烧";
        static constexpr std::string_view buff_流血 = "buff_流血";
        static constexpr std::string_view build_level = "build_level";
        static constexpr std::string_view prop_Attack = "prop_Attack";
        static constexpr std::string_view prop_Defense = "prop_Defense";
        static constexpr std::string_view prop_MaxHealth = "prop_MaxHealth";
        static constexpr std::string_view prop_AttackSpeed = "prop_AttackSpeed";
        static constexpr std::string_view prop_Crit = "prop_Crit";
        static constexpr std::string_view prop_CritDamageRatio = "prop_CritDamageRatio";
        static constexpr std::string_view prop_MoveSpeed = "prop_MoveSpeed";
        static constexpr std::string_view prop_Dodge = "prop_Dodge";
        static constexpr std::string_view prop_HealthRegen = "prop_HealthRegen";
        static constexpr std::string_view prop_ArmorPenetration = "prop_ArmorPenetration";
        static constexpr std::string_view stage_Entrance = "stage_Entrance";
        static constexpr std::string_view stage_Shallow = "stage_Shallow";
        static constexpr std::string_view stage_Center = "stage_Center";
        static constexpr std::string_view stage_Deep = "stage_Deep";
        static constexpr std::string_view enemy_bonus_title = "enemy_bonus_title";

        static constexpr std::array keys{
            language_change,
            language_settings,
            firstCanvas_playGame,
            firstCanvas_continueGame,
            firstCanvas_save,
            firstCanvas_loadSave,
            firstCanvas_newGame,
            firstCanvas_deleteSave,
            slot_all,
            slot_None,
            slot_LeftHand,
            slot_RightHand,
            slot_Head,
            slot_Body,
            slot_Legs,
            slot_Gloves,
            slot_Backpack,
            slot_Ring,
            slot_Ammo,
            slot_Rune1,
            slot_Rune2,
            food_filter_全部,
            food_filter_肉类,
            food_filter_其它,
            portal_from_start,
            portal_from_midlayer,
            portal_midlayer_locked,
            portal_from_deeplayer,
            portal_deeplayer_locked,
            portal_boss,
            portal_boss_locked,
            portal_unknown_map,
            portal_unknown,
            buff_中毒,
            buff_食物增益,
            buff_鹿灵轻盈,
            buff_燃烧,
            buff_流血,
            build_level,
            prop_Attack,
            prop_Defense,
            prop_MaxHealth,
            prop_AttackSpeed,
            prop_Crit,
            prop_CritDamageRatio,
            prop_MoveSpeed,
            prop_Dodge,
            prop_HealthRegen,
            prop_ArmorPenetration,
            stage_Entrance,
            stage_Shallow,
            stage_Center,
            stage_Deep,
            enemy_bonus_title,
        };
    };

    /// Three texts of every item, whose keys are its name followed by these.
    struct Item {
        static constexpr std::string_view TABLE = "Item";
        static constexpr std::string_view itemName = "_itemName";
        static constexpr std::string_view describe = "_describe";
        static constexpr std::string_view describe2 = "_describe2";
        static constexpr std::array suffixes{itemName, describe, describe2};
    };
};

} // namespace ringpath::game
