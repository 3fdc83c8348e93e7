#pragma once

#include "engine/core/Vector.h"
#include "framework/containers/BDictionary.h"

#include <string>
#include <string_view>

namespace ringpath::game {

/// How a set combines its sources. Sets made at run time are always `BasePlusPercent`; the others are for authored
/// data.
enum class AttributeCalcType {
    BasePlusPercent = 0,
    LinearAdd = 1,
    /// Each flat part is an independent chance.
    DiminishingReturn = 2,
};
RINGPATH_ENUM(AttributeCalcType, BasePlusPercent, LinearAdd, DiminishingReturn)

/// One stat of one body, kept as named contributions rather than a number, so that every bonus can be taken back by
/// its key and the character sheet can show where a value comes from. A source is (flat, percent, final percent),
/// with percents as fractions.
class AttributeSet {
public:
    static constexpr std::string_view baseKey = "base";
    static constexpr float MaxValue = 1000000;
    static constexpr float MinValue = -1000000;

    using Sources = framework::BDictionary<std::string, Vector3>;

    AttributeSet() = default;
    explicit AttributeSet(AttributeCalcType calcType) : calcType(calcType) {}
    AttributeSet(AttributeCalcType calcType, float baseValue);

    /// Replaces the source of a key that is there, in its place, or appends it.
    void Add(const std::string& key, Vector3 source);
    void Add(const std::string& key, Vector2 source) { Add(key, Vector3(source, 0)); }
    void SetBase(float baseValue) { Add(std::string(baseKey), Vector3(baseValue, 0, 0)); }
    void Remove(const std::string& key);
    void Clear();
    bool Contains(const std::string& key) const { return sources.ContainsKey(key); }

    const Sources& GetSources() const { return sources; }
    float Value() const { return value; }
    AttributeCalcType CalcType() const { return calcType; }

    /// Recomputes the value of a set that was read or copied.
    void OnLoaded() { Recalculate(); }

private:
    void Recalculate();

    AttributeCalcType calcType = AttributeCalcType::BasePlusPercent;
    Sources sources;
    float value = 0;

    RINGPATH_RECORD(AttributeSet, calcType, sources)
};

} // namespace ringpath::game
