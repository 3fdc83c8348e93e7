#pragma once

#include "engine/core/Data.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ringpath::engine {

class CloneMap;
class Reader;

/// The run-time table of a type's listed fields. Loading, saving and cloning all walk it.
/// An `instance` is the record itself or, for a component or asset, its `Object`.
struct TypeInfo {
    struct Field {
        std::string_view name;
        void (*read)(void* instance, const Data& data, Reader& reader);
        Data (*write)(const void* instance);
        void (*copy)(const void* from, void* to, const CloneMap& twins);
        /// Only for a reference that its template must fill.
        bool (*isUnfilled)(const void* instance) = nullptr;
    };

    struct Method {
        std::string_view name;
        void (*call)(Object& instance);
    };

    static bool Register(std::string_view name, const TypeInfo& (*type)());
    /// The component or asset class of that name, or null.
    static const TypeInfo* Find(std::string_view name);

    bool IsOrDerivesFrom(std::string_view className) const;
    const Method* FindMethod(std::string_view methodName) const;

    void Read(void* instance, const Data& data, Reader& reader) const;
    Data Write(const void* instance) const;
    void Copy(const void* from, void* to, const CloneMap& twins) const;

    std::string_view name;
    const TypeInfo* base = nullptr;
    /// Inherited ones first.
    std::vector<Field> fields;
    std::vector<Method> methods;
    /// Null for records and abstract classes.
    std::unique_ptr<Object> (*create)() = nullptr;
};

/// Which object is the copy of which, while a tree of nodes is being cloned.
class CloneMap {
public:
    void Add(Handle original, Handle copy);
    void Clear();
    /// The copy, or the handle itself when it points outside what is being cloned.
    Handle Remap(Handle original) const
    {
        const bool isCloned = original.index < twins.size() && twins[original.index].original == original;
        return isCloned ? twins[original.index].copy : original;
    }

private:
    struct Twins {
        Handle original;
        Handle copy;
    };

    /// By the original's slot.
    std::vector<Twins> twins;
    std::vector<std::uint32_t> used;
};

} // namespace ringpath::engine
