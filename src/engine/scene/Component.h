#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/ValueCodec.h"

#include <array>
#include <cstdint>
#include <memory>

namespace ringpath::engine {

class Node;

/// Which placement stays as it is when a node gets another parent.
enum class Keep { World, Local };

/// The calls that recur, each with its own list of the components that take it.
enum class Tick : std::uint8_t { Update, LateUpdate, FixedUpdate, EndOfFrame };
constexpr std::size_t tickCount = 4;

/// What the engine knows of one concrete component class.
struct ComponentKind {
    std::size_t index;
    std::unique_ptr<Component> (*create)();
    const TypeInfo& type;
    std::array<bool, tickCount> takes;
};

/// A piece of behaviour on a node. Subclasses override the `On...` calls that they need; an error in one is logged
/// and stops nothing else. Constructors and destructors must not touch the scene.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Stays valid for as long as the component can be read. Keep it only as a `Ref`.
    Node* GetNode() const { return node; }
    const TypeInfo& Type() const { return kind->type; }
    std::string DebugName() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`: it is enabled and its node is active.
    bool IsActive() const { return isActive; }

    /// Removes this component alone, at the end of the frame. `GetNode()->Destroy()` removes the whole node.
    void DestroyComponent();
    /// Runs its clean-up within this call; its memory lasts until the end of the frame.
    void DestroyComponentNow();

    /// Runs the routine up to its first wait. On a node that is switched off it is not started, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// As `dynamic_cast` would say, but worked out once for each pair of classes.
    template <class T>
    bool Is() const
    {
        static std::vector<std::optional<bool>> answers;
        if (kind->index >= answers.size())
            answers.resize(kind->index + 1);
        std::optional<bool>& answer = answers[kind->index];
        if (!answer)
            answer = dynamic_cast<const T*>(this) != nullptr;
        return *answer;
    }

    /// For the engine. Game code calls `Node::Add`.
    template <class T>
    static std::unique_ptr<T> Construct()
    {
        auto component = std::make_unique<T>();
        static_cast<Component&>(*component).kind = &KindOf<T>();
        return component;
    }

protected:
    /// Once on the template itself, after all its fields were read. Throw to reject them.
    virtual void OnLoaded() {}
    /// For the engine's components that work out their node's place: it has just been added, copied or moved to another
    /// parent, and no other call has been made yet. It must not throw.
    virtual void OnPlaced(Keep) {}
    /// Inside the call that adds or copies it, whether or not its node is active. All components made by one call are
    /// created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update, and only when active.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After all updates, coroutines, tweens and animations of the frame.
    virtual void OnLateUpdate() {}
    /// Every `Time::fixedStep` of game time.
    virtual void OnFixedUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// Everything that is being destroyed along with it still exists during this call.
    virtual void OnDestroy() {}
    /// Before anything is destroyed at shutdown.
    virtual void OnQuit() {}
    virtual void OnParentChanged() {}
    /// A child of its node came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Lower ones are created, started and updated first.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend Node;
    friend class World;
    friend class TickList;
    friend class TemplateBuilder;

    using Call = void (Component::*)();

    /// Which recurring calls `T` overrides. An override that is out of reach here is an override all the same.
    template <class T>
    static constexpr std::array<bool, tickCount> TicksTakenBy()
    {
        constexpr bool inheritsUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Call>; };
        constexpr bool inheritsLateUpdate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Call>; };
        constexpr bool inheritsFixedUpdate = requires { requires std::same_as<decltype(&T::OnFixedUpdate), Call>; };
        constexpr bool inheritsEndOfFrame = requires { requires std::same_as<decltype(&T::OnEndOfFrame), Call>; };
        return {!inheritsUpdate, !inheritsLateUpdate, !inheritsFixedUpdate, !inheritsEndOfFrame};
    }

    template <class T>
    static const ComponentKind& KindOf()
    {
        static const ComponentKind kindOfT{NextKindIndex(),
                                           []() -> std::unique_ptr<Component> { return Construct<T>(); },
                                           Reflection::OfClass<T>(), TicksTakenBy<T>()};
        return kindOfT;
    }
    static std::size_t NextKindIndex();

    const Object* PinnedAlong() const override;
    void CallGuarded(Call call);
    /// Makes `IsActive` true to the flags, with the call that this takes.
    void RefreshActivity();

    Node* node = nullptr;
    const ComponentKind* kind = nullptr;
    std::array<std::int32_t, tickCount> tickSlots{-1, -1, -1, -1};
    bool isEnabled = true;
    bool isCreated = false;
    bool isBeingCreated = false;
    bool isActive = false;
    bool isStarted = false;
    bool isDying = false;
    bool hostsRoutines = false;

    RINGPATH_FIELDS(Component, Object)
};

} // namespace ringpath::engine
