#include "check/Check.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"

namespace ringpath::check {

/// Loading reports unknown components and fields, wrong types, and references that lead nowhere or are not filled.
RINGPATH_CHECK(EveryResourceLoads)
{
    Resources::LoadAll<Asset>("");
}

/// The copies are created but never enabled, since there is no game around them. Scenes are left to the play scripts.
RINGPATH_CHECK(EveryTemplateInstantiates)
{
    const Ref<Node> holder = Node::Create("ringpath-check");
    holder->SetActive(false);
    for (const std::string& path : Resources::List("")) {
        const Ref<Node> original = Resources::Load<Node>(path);
        if (original && !Text::ToLower(path).starts_with("scenes/"))
            Instantiate(original, holder)->DestroyNow();
    }
}

} // namespace ringpath::check
