#include "framework/instruction/Args.h"

namespace ringpath::framework {

const Args Args::EMPTY;

void Args::Change(Ref<Node>& object, Cache& cache, Ref<Node> newObject)
{
    if (object.Get() == newObject.Get())
        return;
    object = newObject;
    cache.clear();
}

} // namespace ringpath::framework
