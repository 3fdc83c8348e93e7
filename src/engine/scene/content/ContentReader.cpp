/*
 * Resolves the references and method names in authored fields. ReadReference loads a map as an
 * inline asset or lets FindTarget choose between a resource path and a node name, and then has the
 * result matched to the wanted type. ReadMethod searches for a component around the node being
 * read. What cannot be resolved throws, except where the wanted type offers a placeholder.
 */
#include "engine/scene/content/ContentReader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/content/Description.h"

namespace ringpath::engine {
namespace {

// Components of a derived class count as well, so a base class name can match several on one node.
void CollectByClass(const Node& node, std::string_view className, std::vector<Component*>& found)
{
    for (const auto& component : node.ComponentSpan())
        if (component->Type().IsOrDerivesFrom(className))
            found.push_back(component.get());
}

} // namespace

Handle ContentReader::ReadReference(const Data& data, const ReferenceType& wanted)
{
    Object* target = nullptr;
    if (data.IsMap() && wanted.assetType) {
        target = &Resources::LoadInline(data, wanted.assetType());
    } else {
        try {
            // Only this lookup can fall back to the placeholder. A failing inline asset or a
            // target of the wrong type throws even if there is one.
            target = &FindTarget(data, wanted);
        } catch (const FormatError& error) {
            // A missing or broken picture or sound does not cost the whole screen.
            if (!wanted.placeholder)
                throw;
            Log::ErrorOnce(error.what());
            return wanted.placeholder();
        }
    }

    const Handle selected = Resources::Select(target, wanted);
    if (!selected.WasSet())
        Fail(data, fmt::format("{} is no {}", target->DebugName(), TypeName(wanted.type)));
    return selected;
}

Object& ContentReader::FindTarget(const Data& data, const ReferenceType& wanted)
{
    Object* target = nullptr;
    // A leading slash forces a resource path, even inside a template: "/ui/Bed" loads "ui/Bed".
    // Without it, a field that wants no asset type reads the text as a node name when `here` is
    // set.
    if (std::string_view path = ReadText(data); path.starts_with('/'))
        target = Resources::LoadObject(path.substr(1));
    else
        target = here && !wanted.assetType ? FindNode(data) : Resources::LoadObject(path);
    if (!target)
        Fail(data, fmt::format("there is no {} \"{}\"", TypeName(wanted.type), data.text));
    return *target;
}

Object* ContentReader::FindNode(const Data& data) const
{
    if (data.text == "..")
        return here->parent ? here->parent->node : nullptr;
    // Searches outward, so the nearest match wins. Each scope looks below itself first and then at
    // its own name, before its parent takes over.
    for (Description* scope = here; scope; scope = scope->parent) {
        if (const Description* found = scope->Find(data.text, data))
            return found->node;
        if (scope->name == data.text)
            return scope->node;
    }
    return nullptr;
}

BoundMethod ContentReader::ReadMethod(const Data& data)
{
    const std::string_view text = ReadText(data);
    const std::size_t dot = text.find('.');
    if (!here || !here->node || dot == text.npos)
        Fail(data, "should name a component and its method, as in BedCanvas.Save");
    const std::string_view className = text.substr(0, dot);

    std::vector<Component*> found;
    // Stops at the first node, going up, that has a match. Two matches on that node are an error,
    // not a reason to look further.
    for (const Node* node = here->node; node && found.empty(); node = node->ParentPointer())
        CollectByClass(*node, className, found);
    // Only when no ancestor matches is the whole template searched, and there the match must be
    // the only one.
    if (found.empty())
        here->node->Root()->VisitTree(Search::IncludeInactive, [&](const Node& node) {
            CollectByClass(node, className, found);
            return true;
        });
    if (found.size() != 1)
        Fail(data, fmt::format("there is {} {} in this template", found.empty() ? "no" : "more than one", className));

    const TypeInfo::Method* method = found.front()->Type().FindMethod(text.substr(dot + 1));
    if (!method)
        Fail(data, fmt::format("{} lists no method {}", className, text.substr(dot + 1)));
    return {found.front()->GetHandle(), method};
}

} // namespace ringpath::engine
