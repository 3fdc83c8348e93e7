/*
 * Supplies what equipment effects share: parsing numbers out of modifier strings, listening to
 * battle events, and undoing on destruction what was put on the owner. A modifier string is cut by
 * Entry and EntryValues, and ParseValueWithQuality turns such a text into a number scaled by item
 * quality. The ListenTo methods attach private Hear handlers, which forward to the virtual On
 * methods, while BindToBattle moves the per-battle handlers to the owner's current battle. AddStat
 * and ShowLabel note their keys so that OnDestroy can take them back. The owner has to be set
 * before stats, labels or battle binding have any effect. Effect classes also put themselves into
 * a list here during static initialisation.
 */
#include "game/effects/EquipmentEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/config/DataManager.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemInstance.h"

#include <cmath>

namespace ringpath::game {
namespace {

const Regex& QualityValueRegex()
{
    static const Regex pattern(EquipmentEffect::QualityValuePattern);
    return pattern;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Every per-body event that an effect may listen to, so that the clean-up finds whatever a class attached.
void DetachFrom(Battle& battle, Owner listener)
{
    // A handler attached to a battle event missing from this list would outlive the binding, so a
    // new event that effects listen to has to be added here as well.
    battle.uOnGetAttack.RemoveAll(listener);
    battle.uOnMakeAttack.RemoveAll(listener);
    battle.uOnMakeDamage.RemoveAll(listener);
    battle.uOnGetDamage.RemoveAll(listener);
    battle.mOnGetAttack.RemoveAll(listener);
    battle.mOnMakeAttack.RemoveAll(listener);
    battle.mOnGetDamage.RemoveAll(listener);
    battle.mOnMakeDamage.RemoveAll(listener);
}

void DetachFrom(Body& body, Owner listener)
{
    body.uOnDeath.RemoveAll(listener);
    body.mOnDeath.RemoveAll(listener);
    body.uOnAddBuff.RemoveAll(listener);
    body.mOnCreateBuff.RemoveAll(listener);
    body.mOnAddBuff.RemoveAll(listener);
    body.mOnRemoveBuff.RemoveAll(listener);
    body.uOnMakeBuff.RemoveAll(listener);
    body.mOnMakeBuff.RemoveAll(listener);
    body.OnSkillRelease.RemoveAll(listener);
    body.OnDestroySelf.RemoveAll(listener);
}

void DetachFrom(Character& character, Owner listener)
{
    character.uOnGetDamage.RemoveAll(listener);
    character.uOnGetDamageAfter.RemoveAll(listener);
    character.uOnMakeDamage.RemoveAll(listener);
    character.mOnGetDamage.RemoveAll(listener);
    character.mOnMakeDamage.RemoveAll(listener);
    character.mOnGetDamageAfter.RemoveAll(listener);
    character.uOnRecoverHealth.RemoveAll(listener);
    character.uOnMakeRecoverHealth.RemoveAll(listener);
    character.mOnRecoverHealth.RemoveAll(listener);
    character.mOnMakeRecoverHealth.RemoveAll(listener);
    character.mOnChangeHealth.RemoveAll(listener);
    character.mOnGetHPDamage.RemoveAll(listener);
    character.mOnMakeKill.RemoveAll(listener);
    character.mOnBeKill.RemoveAll(listener);
}

} // namespace

EquipmentEffect::EquipmentEffect() = default;
EquipmentEffect::~EquipmentEffect() = default;

float EquipmentEffect::ParseValueWithQuality(std::string_view valueStr, const ItemInstance* item)
{
    if (valueStr.empty())
        return 0;
    // The search accepts a number anywhere in the text, so words before it and a percent sign
    // after it are skipped. "20(+5)" captures "20" and "+5"; "20" leaves the second group empty.
    const std::optional<Match> match = QualityValueRegex().Search(valueStr);
    if (!match)
        return 0;
    const std::optional<float> base = ParseFloat((*match)[1]);
    if (!base)
        return 0;
    // With an item two steps above its default quality, "20(+5)" gives 20 + 5 * 2 = 30, and one
    // step below it gives 15. A plain "20" never looks at the item.
    const float value = (*match)[2].empty() ? *base : GrowWithQuality(*base, ParseFloat((*match)[2]).value_or(0), item);
    // Far beyond any effect's range, and beyond what a whole number holds: the callers' own bounds apply to the rest.
    if (std::abs(value) > MaxEntryValue) {
        // The sign survives the cut: -2000000000 becomes -1e9, not 1e9.
        const float kept = std::copysign(MaxEntryValue, value);
        Log::Warning("[EquipmentEffect] 数值 {} 超出范围，改用 {}", valueStr, kept);
        return kept;
    }
    return value;
}

int EquipmentEffect::QualitySteps(const ItemInstance* item)
{
    if (!item || !item->data)
        return 0;
    // A quality of 3 against a default of 1 is 2 steps; a quality of 0 against the same default is
    // -1, which makes GrowWithQuality lower the value.
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), item->data->itemName);
    return static_cast<int>(item->quality) - (row ? row->defaultQuality : 0);
}

float EquipmentEffect::GrowWithQuality(float base, float increment, const ItemInstance* item)
{
    // A zero increment returns early and spares the configuration lookup in QualitySteps.
    return increment == 0 ? base : base + increment * static_cast<float>(QualitySteps(item));
}

std::string EquipmentEffect::WithNameBoundary(std::string_view pattern)
{
    // The look-behind is simply put in front, so a pattern with alternatives at its top level has
    // to bring its own group for the boundary to cover them all.
    return "(?<![A-Za-z])" + std::string(pattern);
}

std::string_view EquipmentEffect::Entry(std::string_view modifiers, std::string_view name)
{
    if (name.empty())
        return {};
    // A hit inside a longer word is passed over and the search goes on one character later. In
    // "ShieldRegen:3,Regen:5:2" the name "Regen" is first found at 6, after the letter d, and then
    // at 14, which yields "Regen:5:2". The result is a view into the modifiers and lives no longer
    // than they do.
    for (std::size_t at = modifiers.find(name); at != std::string_view::npos; at = modifiers.find(name, at + 1)) {
        if (at > 0 && IsAsciiLetter(modifiers[at - 1]))
            continue;
        const std::size_t after = at + name.size();
        if (after < modifiers.size() && IsAsciiLetter(modifiers[after]))
            continue;
        const std::size_t end = modifiers.find(',', at);
        return modifiers.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    }
    return {};
}

std::vector<std::string_view> EquipmentEffect::EntryValues(std::string_view entry)
{
    std::vector<std::string_view> values;
    // Empty places are kept, so the position of a value stays meaningful: "Doom::5" gives "" and
    // "5". An entry without a colon gives no values.
    std::size_t colon = entry.find(':');
    while (colon != std::string_view::npos) {
        const std::size_t next = entry.find(':', colon + 1);
        values.push_back(
            entry.substr(colon + 1, next == std::string_view::npos ? std::string_view::npos : next - colon - 1));
        colon = next;
    }
    return values;
}

float EquipmentEffect::ReadNumber(float value, float minimum, float maximum, float fallback,
                                  std::string_view what) const
{
    const std::string_view effect = Type().name;
    // NaN has to be caught first: both comparisons below are false for it, and it would be
    // returned as if it were in range.
    if (std::isnan(value)) {
        Log::Warning("[{}] {} 不是数字，改用 {}", effect, what, fallback);
        return fallback;
    }
    if (value < minimum || value > maximum) {
        const float kept = value < minimum ? minimum : maximum;
        Log::Warning("[{}] {}={} 超出范围 [{}, {}]，改用 {}", effect, what, value, minimum, maximum, kept);
        return kept;
    }
    return value;
}

void EquipmentEffect::SetOwner(Ref<Body> body, Ref<Hero> wearer, ItemPtr source)
{
    owner = body;
    hero = wearer;
    item = std::move(source);
}

CharacterData* EquipmentEffect::OwnerData() const
{
    // The pointer leads into the character component, so callers fetch it for each use instead of
    // storing it, and cope with null when the body or character is absent.
    if (!owner)
        return nullptr;
    const Ref<Character> character = owner->character();
    return character ? &character->data : nullptr;
}

std::string EquipmentEffect::UniqueKey(std::string_view name, std::string_view suffix) const
{
    std::string key = fmt::format("{}_{}", name, InstanceId());
    if (!suffix.empty())
        key += fmt::format("_{}", suffix);
    return key;
}

void EquipmentEffect::ListenToBattleStart()
{
    // The exchange returns the old flag, so the handler is added once even when a class calls this
    // itself and also uses BindToOwnerBattle.
    if (!std::exchange(hearsBattleStart, true))
        GameContent::battleContent().UOnCreateBattle.Add(this, &EquipmentEffect::HearBattleStart);
}

void EquipmentEffect::ListenToBattleCreated()
{
    GameContent::battleContent().MOnCreateBattle.Add(this, &EquipmentEffect::HearBattleCreated);
}

void EquipmentEffect::ListenToOwnerActions()
{
    if (!std::exchange(hearsOwnerActions, true))
        GameContent::battleContent().UOnActionComplete.Add(this, &EquipmentEffect::HearAction);
}

void EquipmentEffect::ListenToAllActions()
{
    // This flag is separate from hearsOwnerActions because a class may want both; an action of the
    // owner then reaches OnOwnerAction and OnAnyAction.
    if (!std::exchange(hearsAllActions, true))
        GameContent::battleContent().UOnActionComplete.Add(this, &EquipmentEffect::HearAnyAction);
}

void EquipmentEffect::ListenToBattleEnd()
{
    GameContent::battleContent().UOnEndBattle.Add(this, &EquipmentEffect::HearBattleEnd);
}

void EquipmentEffect::BindToOwnerBattle()
{
    // Set even if there is no battle yet: the immediate bind then does nothing, and
    // HearBattleStart binds later.
    followsBattle = true;
    ListenToBattleStart();
    if (owner)
        BindToBattle(owner->battle());
}

void EquipmentEffect::BindToBattle(Ref<Battle> battle)
{
    // An absent battle leaves the present binding alone, and the same battle is ignored so that
    // OnBindBattle does not attach its handlers twice.
    if (!battle || battle == currentBattle)
        return;
    // The new battle is stored and the old one detached before OnBindBattle runs, so CurrentBattle
    // already answers with the new one inside it.
    if (const Ref<Battle> previous = std::exchange(currentBattle, battle))
        DetachFrom(*previous, this);
    OnBindBattle(*battle);
}

void EquipmentEffect::HearBattleStart(GameContext&)
{
    // Rebinding comes first, so that OnBattleStart already works with the owner's current battle.
    if (followsBattle && owner)
        BindToBattle(owner->battle());
    OnBattleStart();
}

void EquipmentEffect::HearBattleCreated(GameContext&)
{
    OnBattleCreated();
}

void EquipmentEffect::HearAction(GameContext&, Ref<Body> actingBody)
{
    // Without the test of owner, an empty acting body would equal an empty owner and count as its
    // action.
    if (owner && actingBody == owner)
        OnOwnerAction();
}

void EquipmentEffect::HearAnyAction(GameContext&, Ref<Body>)
{
    OnAnyAction();
}

void EquipmentEffect::HearBattleEnd(GameContext&)
{
    OnBattleEnd();
}

void EquipmentEffect::AddStat(PropertyType type, const std::string& key, Vector3 source)
{
    CharacterData* data = OwnerData();
    if (!data)
        return;
    data->GetOrCreateAttribute(type).Add(key, source);
    // The pair is the unit of clean-up: one key under two property types makes two entries, while
    // a repeated pair is noted once.
    const std::pair<PropertyType, std::string> added{type, key};
    if (std::ranges::find(addedStats, added) == addedStats.end())
        addedStats.push_back(added);
}

void EquipmentEffect::RemoveStat(PropertyType type, const std::string& key)
{
    if (CharacterData* data = OwnerData())
        data->SafeRemoveAttribute(type, key);
    // The note is dropped even when the character is gone, so OnDestroy does not come back to it.
    std::erase(addedStats, std::pair{type, key});
}

void EquipmentEffect::ShowLabel(const std::string& key, const std::string& text, int rounds)
{
    if (!owner)
        return;
    owner->RegisterTempEffect(key, text, rounds);
    if (std::ranges::find(shownLabels, key) == shownLabels.end())
        shownLabels.push_back(key);
}

void EquipmentEffect::UpdateLabelRounds(const std::string& key, int rounds)
{
    if (owner)
        owner->UpdateTempEffectRounds(key, rounds);
}

void EquipmentEffect::HideLabel(const std::string& key)
{
    if (owner)
        owner->UnregisterTempEffect(key);
    std::erase(shownLabels, key);
}

void EquipmentEffect::ShowFloatText(const std::string& text, Color color, float duration, float scale) const
{
    if (MsgFloatCanvas* texts = MsgFloatCanvas::singleton(); texts && owner)
        texts->ShowText(owner, text, color, duration, scale, MsgAnimType::Bigger);
}

void EquipmentEffect::DetachAll()
{
    BattleContent& hooks = GameContent::battleContent();
    hooks.UOnCreateBattle.RemoveAll(this);
    hooks.MOnCreateBattle.RemoveAll(this);
    hooks.UOnActionComplete.RemoveAll(this);
    hooks.UOnEndBattle.RemoveAll(this);
    hooks.UOnHealthChanged.RemoveAll(this);
    // The flags fall together with the hooks; left set, they would make a later ListenTo call
    // attach nothing.
    hearsBattleStart = false;
    hearsOwnerActions = false;
    hearsAllActions = false;
    if (const Ref<Battle> battle = std::exchange(currentBattle, nullptr))
        DetachFrom(*battle, this);
    if (owner)
        DetachFrom(*owner, this);
    if (const Ref<Character> character = owner ? owner->character() : nullptr)
        DetachFrom(*character, this);
}

void EquipmentEffect::OnDestroy()
{
    // The order matters. OnCleanUp runs while the owner, the bound battle and the tracked stats
    // are still in place. The hooks go next, so that whatever the removals below set off no longer
    // reaches this component.
    OnCleanUp();
    DetachAll();
    CharacterData* data = OwnerData();
    // The exchange empties the member and loops over the old list, so a change to addedStats
    // during the removals cannot disturb the loop.
    for (const auto& [type, key] : std::exchange(addedStats, {}))
        if (data)
            data->SafeRemoveAttribute(type, key);
    for (const std::string& key : std::exchange(shownLabels, {}))
        if (owner)
            owner->UnregisterTempEffect(key);
    QorBehaviour::OnDestroy();
}

RINGPATH_REGISTER(EquipmentEffect)

namespace effects {
namespace {

// Being local to the function, the vector is constructed by the first call, whichever source
// file's static initialiser makes it. A vector at namespace scope might not exist yet at that
// moment.
std::vector<EffectClass>& Declared()
{
    // Filled by the classes' static declarations before main and only read after: constant registration data, like
    // the type registry's.
    static std::vector<EffectClass> classes;
    return classes;
}

} // namespace

bool DeclareEffectClass(const EffectClass& effectClass)
{
    // The stored name and declarations are views, so they must refer to static storage, as the
    // macro's literal and constexpr array do. The returned true merely gives the macro a value to
    // initialise its static with.
    Declared().push_back(effectClass);
    return true;
}

std::span<const EffectClass> DeclaredEffectClasses()
{
    return Declared();
}

} // namespace effects
} // namespace ringpath::game
