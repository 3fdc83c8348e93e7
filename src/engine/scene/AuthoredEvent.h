#pragma once

#include "engine/core/Event.h"
#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

/// An event that a template can bind methods to, as `onClick: BedCanvas.Save` or a list of such. Those come before the
/// listeners added in code, are carried into copies, and are not removed by `Clear`.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    void operator()(Args... args) const
    {
        for (const BoundMethod& each : bound)
            if (Object* target = each.target.Living())
                each.method->call(*target);
        Event<Args...>::operator()(args...);
    }

private:
    friend ValueCodec<AuthoredEvent>;
    using Event<Args...>::RaiseGuarded;

    std::vector<BoundMethod> bound;
};

template <class... Args>
struct ValueCodec<AuthoredEvent<Args...>> {
    using Value = AuthoredEvent<Args...>;

    static void Read(Value& event, const Data& data, Reader& reader)
    {
        for (const Data& each : data.IsList() ? std::span(data.items) : std::span(&data, 1))
            if (!each.IsNull())
                event.bound.push_back(reader.ReadMethod(each));
    }
    static Data Write(const Value&) { return {}; }
    static void Copy(const Value& from, Value& to, const CloneMap& twins)
    {
        to.bound = from.bound;
        for (BoundMethod& each : to.bound)
            each.target = twins.Remap(each.target);
    }
};

} // namespace ringpath::engine
