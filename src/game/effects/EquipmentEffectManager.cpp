/*
 * Keeps track of which equipment effects each body wears and creates, feeds, rebuilds or destroys
 * their components as items go on and off. A registry, made from the declared effect classes,
 * supplies one compiled expression per pattern; ForEachMatchingClass runs a modifier string
 * through them and calls back once per matching class. ApplyEffects and RemoveEffects use that to
 * edit the body's record, which holds one component per class and the list of sources behind it.
 * Removal finds its source by the modifier text, so it needs the same string that was applied. The
 * remaining methods read the records or the registry.
 */
#include "game/effects/EquipmentEffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "game/combat/Body.h"
#include "game/config/ItemData.h"
#include "game/items/ItemInstance.h"

#include <algorithm>
#include <exception>

namespace ringpath::game {
namespace {

/// The name that an entry calls a pattern by: the text before its first colon, without anchors, look-behinds or
/// escaped plus signs.
std::string EffectNameOf(std::string_view pattern)
{
    // Everything up to the first closing parenthesis goes, so "(?<![A-Za-z])Block\+:(\d+)" becomes
    // "Block\+:(\d+)" here and "Block" in the end. An unclosed look-behind leaves an empty name.
    if (pattern.starts_with("(?<")) {
        const std::size_t close = pattern.find(')');
        pattern.remove_prefix(close == std::string_view::npos ? pattern.size() : close + 1);
    }
    if (pattern.starts_with('^'))
        pattern.remove_prefix(1);
    // Without a colon, find gives npos and the whole remaining pattern is the name.
    std::string name(pattern.substr(0, pattern.find(':')));
    for (std::size_t at = name.find("\\+"); at != std::string::npos; at = name.find("\\+"))
        name.erase(at, 2);
    return name;
}

// The rows in types point into classes, so classes is filled and sorted before the first row is
// made and must not be reordered or grown afterwards.
struct Registry {
    std::vector<EquipmentEffectManager::EffectType> types;
    std::vector<effects::EffectClass> classes;
    std::vector<EffectInfo> infos;
    OrderedSet<std::string> names;

    Registry()
    {
        const std::span<const effects::EffectClass> declared = effects::DeclaredEffectClasses();
        classes.assign(declared.begin(), declared.end());
        // Static initialisers of different source files run in no fixed order. Sorting by name
        // makes the order in which matching classes are handled the same in every build.
        std::ranges::stable_sort(classes, {}, &effects::EffectClass::name);
        for (const effects::EffectClass& each : classes)
            for (const EquipmentEffectAttribute& declaration : each.declarations) {
                // With only the name boundary left, an empty pattern would match at the start of
                // any modifier string and give the class to every item.
                if (declaration.pattern.empty())
                    continue;
                // A class with two patterns gets two rows that share one effectClass pointer, by
                // which ForEachMatchingClass recognises them as the same class.
                types.push_back({Regex(EquipmentEffect::WithNameBoundary(declaration.pattern)), &each,
                                 EffectNameOf(declaration.pattern)});
                names.insert(types.back().name);
                // A declaration without a format or description still works as an effect but gets
                // no help row.
                if (!declaration.format.empty() && !declaration.description.empty())
                    infos.push_back({std::string(declaration.format), std::string(declaration.description),
                                     std::string(declaration.example)});
            }
        Log::Info("[EquipmentEffectManager] 发现 {} 个装备效果", types.size());
    }
};

Registry& TheRegistry()
{
    return Store::Get<Registry>();
}

/// What one body wears of one class: its component and every source still worn, in the order put on.
struct AppliedEffect {
    std::string_view className;
    // Kept so that TakeOff can make a fresh component long after the first one was applied.
    const effects::EffectClass* effectClass = nullptr;
    // Empty while the entry remains if adding the component threw; ApplyEffects then starts the
    // entry afresh.
    Ref<EquipmentEffect> component;
    Ref<Hero> hero;
    // The front source is the one the component was initialised from, which is why taking it off
    // is a special case in TakeOff.
    std::vector<EffectSource> sources;
    /// Whether the component took the later sources in as well.
    bool gathers = false;
};

struct BodyRecord {
    Ref<Body> body;
    std::vector<AppliedEffect> effects;
};

struct Records {
    std::vector<BodyRecord> bodies;

    BodyRecord* Find(const Ref<Body>& body)
    {
        const auto found = std::ranges::find(bodies, body, &BodyRecord::body);
        return found == bodies.end() ? nullptr : &*found;
    }

    BodyRecord& FindOrAdd(const Ref<Body>& body)
    {
        // Records of bodies that no longer exist are dropped here. This and the append below can
        // move the other records, so a BodyRecord pointer or reference must not be kept across a
        // call.
        std::erase_if(bodies, [](const BodyRecord& each) { return !each.body; });
        if (BodyRecord* found = Find(body))
            return *found;
        return bodies.emplace_back(BodyRecord{body, {}});
    }
};

Records& TheRecords()
{
    return Store::Get<Records>();
}

std::string ItemName(const ItemPtr& item)
{
    return item && item->data ? item->data->itemName : std::string();
}

AppliedEffect* FindApplied(BodyRecord& record, std::string_view className)
{
    const auto found = std::ranges::find(record.effects, className, &AppliedEffect::className);
    return found == record.effects.end() ? nullptr : &*found;
}

/// Makes the component from its first source and hands it every further one.
void Build(AppliedEffect& applied, const Ref<Body>& owner)
{
    // The list must not be empty. With sources A, B and C, Initialize gets A, and AddSource gets B
    // and then C.
    const EffectSource& first = applied.sources.front();
    Log::Info("✅ [EquipmentEffectManager] 创建效果组件: {} for {}", applied.className, ItemName(first.item));
    // Stored before Initialize runs, so that a component whose Initialize throws is still on
    // record and can be destroyed later.
    applied.component = applied.effectClass->add(*owner->GetNode());
    applied.component->Initialize(owner, applied.hero, first.modifiers, first.item);
    applied.gathers = false;
    // AddSource stands left of the || on purpose: the other way round, the first source gathered
    // would short-circuit the call for all later ones.
    for (std::size_t index = 1; index < applied.sources.size(); ++index)
        applied.gathers = applied.component->AddSource(applied.sources[index]) || applied.gathers;
}

void DestroyComponent(AppliedEffect& applied)
{
    // The record is emptied before the component is destroyed, so code that runs during the
    // destruction finds no component there.
    if (const Ref<EquipmentEffect> component = std::exchange(applied.component, nullptr))
        component->DestroyComponentNow();
}

void Forget(BodyRecord& record, AppliedEffect& applied)
{
    DestroyComponent(applied);
    // Entries are compared by address. Afterwards the reference passed in is no longer valid and
    // later entries have moved up, so callers return without touching it.
    std::erase_if(record.effects, [&](const AppliedEffect& each) { return &each == &applied; });
}

/// The index of the source being taken off: the same item with the same string, else the same string.
std::optional<std::size_t> SourceIndex(const AppliedEffect& applied, const std::string& modifiers, const ItemPtr& item)
{
    // Two passes let the exact item win over an equal string. If rings A and B both carry
    // "Regen:5", taking off B gives index 1, where a single pass on the text would give 0.
    for (std::size_t index = 0; index < applied.sources.size(); ++index)
        if (applied.sources[index].item == item && applied.sources[index].modifiers == modifiers)
            return index;
    for (std::size_t index = 0; index < applied.sources.size(); ++index)
        if (applied.sources[index].modifiers == modifiers)
            return index;
    return std::nullopt;
}

void TakeOff(BodyRecord& record, AppliedEffect& applied, const std::string& modifiers, const ItemPtr& item)
{
    const std::optional<std::size_t> index = SourceIndex(applied, modifiers, item);
    if (!index)
        return;
    // Copied because the erase destroys the element while RemoveSource still needs it.
    const EffectSource removed = applied.sources[*index];
    applied.sources.erase(applied.sources.begin() + static_cast<std::ptrdiff_t>(*index));
    // A gathering component has now subtracted the source itself, so no rebuild is needed; it goes
    // only when nothing is left and it does not wait for more.
    if (applied.component && applied.component->RemoveSource(removed)) {
        if (applied.sources.empty() && !applied.component->StaysWithoutSources())
            Forget(record, applied);
        return;
    }
    if (applied.sources.empty()) {
        Forget(record, applied);
        return;
    }
    // With sources A and B and no gathering, the component knows only A: taking off B changes
    // nothing, taking off A rebuilds from B. A component that gathered but could not remove a
    // source is rebuilt whichever one left.
    if (*index != 0 && !applied.gathers)
        return;
    // The effect is now that of the sources still worn. The old component goes at once, so that its fixed keys are
    // free for the new one.
    DestroyComponent(applied);
    Build(applied, record.body);
}

template <class Handle>
void ForEachMatchingClass(const std::string& modifiers, Handle&& handle)
{
    // Remembers classes already called, so that a string matching both patterns of one class does
    // not apply or remove it twice.
    std::vector<const effects::EffectClass*> handled;
    for (const EquipmentEffectManager::EffectType& type : TheRegistry().types) {
        if (std::ranges::find(handled, type.effectClass) != handled.end() || !type.pattern.IsMatch(modifiers))
            continue;
        handled.push_back(type.effectClass);
        handle(*type.effectClass);
    }
}

} // namespace

void EquipmentEffectManager::ApplyEffects(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers,
                                          const ItemPtr& item)
{
    if (!owner) {
        Log::Warning("[EquipmentEffectManager.ApplyEffects] owner 为 null，无法应用效果。modifiers={}", modifiers);
        return;
    }
    if (modifiers.empty())
        return;
    Log::Info("🔧 [EquipmentEffectManager.ApplyEffects] 应用效果: {}, modifiers={}", ItemName(item), modifiers);
    BodyRecord& record = TheRecords().FindOrAdd(owner);
    ForEachMatchingClass(modifiers, [&](const effects::EffectClass& effectClass) {
        // The try stands inside the loop, so a class that throws is logged and the remaining ones
        // still get their turn.
        try {
            // Looked up anew for each class, since adding an entry to the vector can move those
            // already there.
            AppliedEffect* applied = FindApplied(record, effectClass.name);
            if (applied && applied->component) {
                // Recorded even if the component ignores it, because it may have to take over when
                // the first source comes off.
                applied->sources.push_back({modifiers, item});
                applied->gathers = applied->component->AddSource(applied->sources.back()) || applied->gathers;
                return;
            }
            if (!applied)
                applied = &record.effects.emplace_back(AppliedEffect{effectClass.name, &effectClass});
            applied->hero = hero;
            // Replaces whatever a failed creation left behind, so the new component is built from
            // this item alone.
            applied->sources = {{modifiers, item}};
            Build(*applied, owner);
        } catch (const std::exception& error) {
            Log::Error("[EquipmentEffectManager] 应用效果 {} 失败: {}\nModifiers: {}", effectClass.name, error.what(),
                       modifiers);
        }
    });
}

void EquipmentEffectManager::RemoveEffects(Ref<Body> owner, Ref<Hero>, const std::string& modifiers,
                                           const ItemPtr& item)
{
    if (!owner || modifiers.empty())
        return;
    BodyRecord* record = TheRecords().Find(owner);
    if (!record)
        return;
    ForEachMatchingClass(modifiers, [&](const effects::EffectClass& effectClass) {
        try {
            // Looked up per class, as a preceding TakeOff may have erased an entry and shifted the
            // others.
            if (AppliedEffect* applied = FindApplied(*record, effectClass.name))
                TakeOff(*record, *applied, modifiers, item);
        } catch (const std::exception& error) {
            Log::Error("[EquipmentEffectManager] 移除效果 {} 失败: {}\nModifiers: {}", effectClass.name, error.what(),
                       modifiers);
        }
    });
}

void EquipmentEffectManager::ClearEffects(Ref<Body> owner)
{
    Records& records = TheRecords();
    BodyRecord* record = records.Find(owner);
    if (!record)
        return;
    // Forget is not used here because it erases from the vector being walked. The components go
    // first and the whole record after them, with no rebuild from remaining sources.
    for (AppliedEffect& applied : record->effects)
        DestroyComponent(applied);
    std::erase_if(records.bodies, [&](const BodyRecord& each) { return &each == record; });
}

bool EquipmentEffectManager::IsSpecialEffect(std::string_view propName)
{
    // Compares with the names that EffectNameOf takes from the patterns, which need not equal the
    // class names that FindEffect expects.
    return TheRegistry().names.contains(propName);
}

std::vector<EffectValueInfo> EquipmentEffectManager::GetEffectValues(Ref<Body> owner)
{
    std::vector<EffectValueInfo> values;
    BodyRecord* record = owner ? TheRecords().Find(owner) : nullptr;
    if (!record)
        return values;
    // Rows follow the order in which the classes were first put on this body; effects without a
    // row are left out.
    for (const AppliedEffect& applied : record->effects)
        if (applied.component)
            if (std::optional<EffectValueInfo> value = applied.component->GetValueInfo())
                values.push_back(*std::move(value));
    return values;
}

std::span<const EquipmentEffectManager::EffectType> EquipmentEffectManager::EffectTypes()
{
    return TheRegistry().types;
}

std::span<const EffectInfo> EquipmentEffectManager::EffectInfos()
{
    return TheRegistry().infos;
}

const OrderedSet<std::string>& EquipmentEffectManager::EffectPatternNames()
{
    return TheRegistry().names;
}

std::vector<Ref<EquipmentEffect>> EquipmentEffectManager::EffectsOn(Ref<Body> owner)
{
    // The list is a copy, so a caller may apply or remove effects while walking it.
    std::vector<Ref<EquipmentEffect>> found;
    if (BodyRecord* record = owner ? TheRecords().Find(owner) : nullptr)
        for (const AppliedEffect& applied : record->effects)
            if (applied.component)
                found.push_back(applied.component);
    return found;
}

Ref<EquipmentEffect> EquipmentEffectManager::FindEffect(Ref<Body> owner, std::string_view className)
{
    BodyRecord* record = owner ? TheRecords().Find(owner) : nullptr;
    AppliedEffect* applied = record ? FindApplied(*record, className) : nullptr;
    // An entry without a component gives the same empty result as a class that is not worn.
    return applied ? applied->component : nullptr;
}

} // namespace ringpath::game
