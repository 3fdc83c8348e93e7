#include "framework/geometry/Functional.h"

#include "engine/ui/Graphic.h"

#include <fmt/format.h>

namespace ringpath::framework {

Node& Functional::SetPosition(Node& sender, Vector3 position)
{
    sender.SetPosition(position);
    return sender;
}

Node& Functional::SetLocalPosition(Node& sender, Vector3 position)
{
    sender.SetLocalPosition(position);
    return sender;
}

Node& Functional::SetLocalScale(Node& sender, Vector3 scale)
{
    sender.SetLocalScale(scale);
    return sender;
}

Ref<Node> Functional::Instantiate(Ref<Node> original, Vector3 position, Vector3 rotation)
{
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

Graphic& Functional::SetColor(Graphic& sender, Color color)
{
    sender.SetColor(color);
    return sender;
}

Graphic& Functional::SetAlpha(Graphic& sender, float alpha)
{
    sender.SetAlpha(alpha);
    return sender;
}

void detail::ThrowSliceOutside(std::string_view what, int startIndex, int length, int sourceLength)
{
    throw Error(fmt::format("{} of {} from {} does not fit an array of {}", what, length, startIndex, sourceLength));
}

} // namespace ringpath::framework
