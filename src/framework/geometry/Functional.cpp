/*
 * Copies and destroys nodes in a form that can be chained, and raises the error for slices that do
 * not fit.
 */
#include "framework/geometry/Functional.h"

#include <fmt/format.h>

namespace ringpath::framework {

Ref<Node> Functional::Instantiate(Ref<Node> original, Vector3 position, Vector3 rotation)
{
    // The qualifier is needed, because the plain name would find this method.
    const Ref<Node> copy = engine::Instantiate(original);
    copy->SetPosition(position);
    copy->SetEuler(rotation);
    return copy;
}

Ref<Node> Functional::Destroy(Ref<Node> sender)
{
    sender->Destroy();
    return sender;
}

void detail::ThrowSliceOutside(std::string_view what, int startIndex, int length, int sourceLength)
{
    throw Error(fmt::format("{} of {} from {} does not fit an array of {}", what, length, startIndex, sourceLength));
}

} // namespace ringpath::framework
