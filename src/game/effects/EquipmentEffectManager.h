#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Ref.h"
#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class Body;
class Hero;

/// Puts the special effects that modifier strings name on bodies, and takes them off again. The registry of classes
/// and their compiled patterns is built once, in the order of the class names; nothing is compiled on a hit. For each
/// body it remembers every applied (string, item) source of each class, so that taking one source off leaves the
/// effect of those still worn: the gathering classes lose only that source, the others are rebuilt from the first one
/// still worn. A removed component is destroyed at once, so its fixed keys are free for the next one.
class EquipmentEffectManager {
public:
    /// One registry entry: a declared pattern, compiled with the name boundary, and its class.
    struct EffectType {
        engine::Regex pattern;
        const effects::EffectClass* effectClass;
        /// What `IsSpecialEffect` answers to.
        std::string name;
    };

    static void ApplyEffects(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, const ItemPtr& item);
    static void RemoveEffects(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, const ItemPtr& item);
    /// Destroys every effect recorded for the body and forgets it.
    static void ClearEffects(Ref<Body> owner);

    /// Whether an entry of that name belongs to an effect (exact, letter case included).
    static bool IsSpecialEffect(std::string_view propName);
    /// The character sheet's rows of the body's live effects, in the order they were made.
    static std::vector<EffectValueInfo> GetEffectValues(Ref<Body> owner);

    static std::span<const EffectType> EffectTypes();
    static std::span<const EffectInfo> EffectInfos();
    static const OrderedSet<std::string>& EffectPatternNames();
    /// The live component of that class on the body, or none.
    static Ref<EquipmentEffect> FindEffect(Ref<Body> owner, std::string_view className);

    /// The live component of that class on the body, or none.
    template <class T>
    static Ref<T> Find(Ref<Body> owner)
    {
        for (const Ref<EquipmentEffect>& each : EffectsOn(owner))
            if (const Ref<T> found = each.template As<T>())
                return found;
        return nullptr;
    }
    /// The body's live components, in the order they were made.
    static std::vector<Ref<EquipmentEffect>> EffectsOn(Ref<Body> owner);
};

} // namespace ringpath::game
