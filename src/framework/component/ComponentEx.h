#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

namespace ringpath::framework {

/// Finds components by an interface, and makes a node for a component.
class ComponentEx {
public:
    // A `T` that is no interface, such as a component class, logs an error and finds nothing.
    template <class T>
    static Ref<T> GetInterface(Ref<Node> node)
    {
        return CheckInterface<T>() ? node->Get<T>() : nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> GetInterfaces(Ref<Node> node)
    {
        return CheckInterface<T>() ? node->GetAll<T>() : std::vector<Ref<T>>();
    }

    /// The new node is in its place before the component is created.
    template <std::derived_from<Component> T>
    static Ref<T> InstantiateMono(Ref<Node> parent, std::string name, Vector3 localPosition = {},
                                  Quaternion localRotation = {})
    {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        node->SetLocalPosition(localPosition);
        node->SetLocalRotation(localRotation);
        return node->Add<T>();
    }

private:
    template <class T>
    static bool CheckInterface()
    {
        constexpr bool isInterface = std::is_polymorphic_v<T> && !std::derived_from<T, Object>;
        if (!isInterface)
            Log::Error("{}: is not an actual interface!", TypeName(typeid(T)));
        return isInterface;
    }
};

} // namespace ringpath::framework
