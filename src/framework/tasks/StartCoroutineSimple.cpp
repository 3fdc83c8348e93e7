/*
 * Keeps one component in the store as the host for routines started through the static Run, and
 * creates it when the stored reference is empty.
 */
#include "framework/tasks/StartCoroutineSimple.h"

#include "engine/core/Store.h"
#include "engine/scene/Node.h"

namespace ringpath::framework {
namespace {

struct SharedHost {
    Ref<StartCoroutineSimple> host;
};

} // namespace

RINGPATH_REGISTER(StartCoroutineSimple)

Ref<StartCoroutineSimple> StartCoroutineSimple::singleton()
{
    SharedHost& shared = Store::Get<SharedHost>();
    // Nothing is assigned here: OnCreate of the added component fills the slot that shared refers
    // to.
    if (!shared.host)
        Node::Create("StartCoroutine Simple")->Add<StartCoroutineSimple>();
    return shared.host;
}

RoutineHandle StartCoroutineSimple::Run(Routine routine)
{
    return singleton()->RunHere(std::move(routine));
}

void StartCoroutineSimple::OnCreate()
{
    if (!GetNode()->IsTemplate())
        Store::Get<SharedHost>().host = this;
}

} // namespace ringpath::framework
