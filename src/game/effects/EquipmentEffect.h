#pragma once

#include "engine/core/Color.h"
#include "engine/core/Regex.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"
#include "framework/component/QorBehaviour.h"
#include "game/combat/stats/PropertyType.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class Battle;
class Body;
class CharacterData;
class GameContext;
class Hero;
class ItemInstance;
using ItemPtr = std::shared_ptr<ItemInstance>;

/// How an effect class is recognised in a modifier string, and its help row. `pattern` is searched anywhere in the
/// string, but only where no ASCII letter stands before it, so that "ShieldRegen" is not "Regen". A class declares one
/// or two of these as `static constexpr EquipmentEffectAttribute declarations[]`.
struct EquipmentEffectAttribute {
    std::string_view pattern;
    /// The entry's syntax for people, e.g. "Block:N 或 Block:N:M".
    std::string_view format;
    std::string_view description;
    std::string_view example;
};

/// One help row per declared pattern.
struct EffectInfo {
    std::string Format;
    std::string Description;
    std::string Example;
};

/// One row of the character sheet's special effects.
struct EffectValueInfo {
    std::string Name;
    std::string Value;
    Color Color;
};

/// One thing that put an effect on a body: the whole modifier string and the item it came from (none for some).
struct EffectSource {
    std::string modifiers;
    ItemPtr item;
};

/// A special effect that equipment gives its wearer: a component on the wearer's body node, made by the
/// `EquipmentEffectManager` when a worn item's modifiers name it. A class holds only its own rule; what every effect
/// shares lives here, once:
/// - numbers: `ParseValueWithQuality`, `Entry` (the effect's own entry of the string), `ReadNumber` (a warning and a
///   safe value for a missing or absurd number), `EffectRegex` (a class's own expression, with the name boundary);
/// - hooks: `ListenTo...` attaches a battle hook to the matching `On...` of the class; `BindToOwnerBattle` follows the
///   owner's `Battle` component from battle to battle and calls `OnBindBattle` for each new one;
/// - rounds: `OnOwnerAction` runs once per completed action of the owner; `RoundCount` counts a bonus down;
/// - stats and labels: `AddStat`, `RemoveStat`, `ShowLabel`, `UpdateLabelRounds`, `HideLabel`, under `UniqueKey` or
///   a fixed key;
/// - clean-up: when the component is destroyed every hook it attached, here or on the bound battle, the body or the
///   character, is detached, and every stat source and label it added is removed; `OnCleanUp` is for anything else.
class EquipmentEffect : public framework::QorBehaviour {
public:
    /// A number with an optional quality increment: "20" or "20(+5)".
    static constexpr std::string_view QualityValuePattern = R"(([+\-]?\d+\.?\d*)(?:\(([+\-]?\d+\.?\d*)\))?)";

    EquipmentEffect();
    ~EquipmentEffect() override;

    /// Called once by the manager right after the component is added, with the whole modifier string.
    virtual void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) = 0;
    /// The character sheet's row; none shows nothing.
    virtual std::optional<EffectValueInfo> GetValueInfo() const { return std::nullopt; }

    /// A further worn source of a class that gathers one per item; the rest ignore it (the first source holds).
    /// Returns whether the class gathers sources.
    virtual bool AddSource(const EffectSource& /*source*/) { return false; }
    /// Takes one gathered source out again. Returns false when the class does not gather: the manager then rebuilds
    /// the effect from the first source still worn.
    virtual bool RemoveSource(const EffectSource& /*source*/) { return false; }
    /// After `RemoveSource` took the last one: whether the component stays on the body (some keep waiting for one).
    virtual bool StaysWithoutSources() const { return true; }

    /// The largest size of a number that an entry gives; a larger one is cut to it with a warning.
    static constexpr float MaxEntryValue = 1e9f;

    /// The number of one captured text, with its increment resolved by the item's quality against its row's default.
    static float ParseValueWithQuality(std::string_view valueStr, const ItemInstance* item);
    static float ParseValueWithQuality(std::string_view valueStr, const ItemPtr& item)
    {
        return ParseValueWithQuality(valueStr, item.get());
    }
    /// An expression of a class, compiled once by the caller, that matches only where no ASCII letter precedes it.
    static std::string WithNameBoundary(std::string_view pattern);
    /// The entry that starts with `name` (at a name boundary) up to the next comma; empty when absent.
    static std::string_view Entry(std::string_view modifiers, std::string_view name);
    /// The entry's colon-separated numbers after the name, as texts: "Doom:20:5" gives "20", "5".
    static std::vector<std::string_view> EntryValues(std::string_view entry);
    /// How many quality steps the item stands above its row's default quality (negative below it), the default being 0
    /// without a row; 0 without an item or its definition.
    static int QualitySteps(const ItemInstance* item);
    static int QualitySteps(const ItemPtr& item) { return QualitySteps(item.get()); }
    /// `base` plus `increment` for each of the item's quality steps: the value of an entry "base(+increment)".
    static float GrowWithQuality(float base, float increment, const ItemInstance* item);
    static float GrowWithQuality(float base, float increment, const ItemPtr& item)
    {
        return GrowWithQuality(base, increment, item.get());
    }
    /// A number kept inside [minimum, maximum]: outside it, or not a number, logs a warning naming the effect and
    /// gives the nearest bound (the fallback for NaN).
    float ReadNumber(float value, float minimum, float maximum, float fallback, std::string_view what) const;

    Ref<Body> owner;
    Ref<Hero> hero;
    ItemPtr item;

protected:
    void OnDestroy() override;

    /// Anything to undo beyond what the base tracks; runs first in the clean-up.
    virtual void OnCleanUp() {}

    /// Sets `owner`, `hero` and `item`: what `Initialize` usually does first.
    void SetOwner(Ref<Body> body, Ref<Hero> wearer, ItemPtr source);
    CharacterData* OwnerData() const;
    /// The effect's name, "_" and this component's instance number, plus "_" and `suffix` when given.
    std::string UniqueKey(std::string_view name, std::string_view suffix = {}) const;

    // Battle hooks; each calls the matching virtual below.
    void ListenToBattleStart();
    void ListenToBattleCreated();
    void ListenToOwnerActions();
    /// Every completed action in a battle, whoever acted.
    void ListenToAllActions();
    void ListenToBattleEnd();
    virtual void OnBattleStart() {}
    virtual void OnBattleCreated() {}
    virtual void OnOwnerAction() {}
    virtual void OnAnyAction() {}
    virtual void OnBattleEnd() {}

    /// Binds now when the owner has a `Battle` component, and again at every battle start to the current one.
    void BindToOwnerBattle();
    /// The battle component bound to, or none.
    Ref<Battle> CurrentBattle() const { return currentBattle; }
    /// Attach the handlers to the new component; those on the old one are already detached.
    virtual void OnBindBattle(Battle& /*battle*/) {}

    /// Stat sources on the owner's character, percentages as fractions; removed again at clean-up.
    void AddStat(PropertyType type, const std::string& key, Vector3 source);
    void AddStat(PropertyType type, const std::string& key, Vector2 source) { AddStat(type, key, Vector3(source, 0)); }
    void RemoveStat(PropertyType type, const std::string& key);
    /// The owner's health-bar entries; removed again at clean-up. Rounds -1 shows no count.
    void ShowLabel(const std::string& key, const std::string& text, int rounds = -1);
    void UpdateLabelRounds(const std::string& key, int rounds);
    void HideLabel(const std::string& key);
    /// A word that rises over the owner with the growing animation, as an effect announces itself.
    void ShowFloatText(const std::string& text, Color color, float duration = 1, float scale = 1) const;

private:
    void HearBattleStart(GameContext& context);
    void HearBattleCreated(GameContext& context);
    void HearAction(GameContext& context, Ref<Body> actingBody);
    void HearAnyAction(GameContext& context, Ref<Body> actingBody);
    void HearBattleEnd(GameContext& context);
    void BindToBattle(Ref<Battle> battle);
    void DetachAll();

    bool followsBattle = false;
    bool hearsBattleStart = false;
    bool hearsOwnerActions = false;
    bool hearsAllActions = false;
    Ref<Battle> currentBattle;
    std::vector<std::pair<PropertyType, std::string>> addedStats;
    std::vector<std::string> shownLabels;

    RINGPATH_FIELDS(EquipmentEffect, QorBehaviour)
};

/// A bonus that lasts a number of the owner's rounds: started with M, lowered once per owner action, over at 0.
struct RoundCount {
    int remaining = 0;

    void Start(int rounds) { remaining = rounds; }
    bool IsActive() const { return remaining > 0; }
    /// One round gone; true when that ended it.
    bool Tick()
    {
        if (remaining <= 0)
            return false;
        --remaining;
        return remaining == 0;
    }
};

namespace effects {

/// What the registry knows of one class: its name, its declarations and how to put it on a node.
struct EffectClass {
    std::string_view name;
    std::span<const EquipmentEffectAttribute> declarations;
    Ref<EquipmentEffect> (*add)(Node& node);
};

/// Makes a class known to the registry; the registry orders the classes by name, whatever the link order.
bool DeclareEffectClass(const EffectClass& effectClass);
/// Every declared class, in the order of declaration calls.
std::span<const EffectClass> DeclaredEffectClasses();

template <class T>
Ref<EquipmentEffect> AddEffect(Node& node)
{
    return node.Add<T>();
}

} // namespace effects

/// In the class's source file: its reflection entry and its place in the effects' registry.
#define RINGPATH_EQUIPMENT_EFFECT(Class)                                                                               \
    RINGPATH_REGISTER(Class)                                                                                           \
    [[maybe_unused]] static const bool isDeclaredEffect##Class = ::ringpath::game::effects::DeclareEffectClass(        \
        {#Class, Class::declarations, &::ringpath::game::effects::AddEffect<Class>});

} // namespace ringpath::game
