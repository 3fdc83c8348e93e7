#include "framework/instruction/Args.h"

namespace ringpath::framework {

const Args Args::EMPTY;

void Args::Change(Ref<Node> State::* object, Cache State::* cache, Ref<Node> newObject)
{
    if (((*state).*object).Get() == newObject.Get())
        return;
    // The shared empty argument stays empty for everyone else.
    if (state == EMPTY.state)
        state = std::make_shared<State>(*state);
    (*state).*object = newObject;
    ((*state).*cache).clear();
}

} // namespace ringpath::framework
