/*
 * Turns the YAML of a resource into a tree of descriptions with its templates worked out.
 * ExpandResource substitutes the parameters and hands the body to Expand, which first expands
 * whatever `use` names, through ExpandResource again, and then lays its own entries on top. One
 * Expander serves one whole expansion, since it carries the chain of templates in progress.
 * Overrides and slots name their nodes by paths, which Description::Find resolves.
 */
#include "engine/scene/content/Description.h"

#include "engine/scene/content/Substitution.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

void ExpectMap(const Data& data)
{
    if (!data.IsMap())
        data.Fail("should be a map");
}

const std::vector<Data>& EntriesOf(const Data& map)
{
    ExpectMap(map);
    return map.items;
}

const std::string& ExpectText(const Data& data)
{
    if (!data.IsScalar() || data.text.empty())
        data.Fail("should be a text");
    return data.text;
}

Description& ExpectNode(Description& root, std::string_view path, const Data& asker)
{
    Description* found = root.Find(path, asker);
    if (!found)
        asker.Fail(fmt::format("there is no node \"{}\"", path));
    return *found;
}

/// Works out `use`, `with`, `override` and `children`, and notices a circle.
class Expander {
public:
    /// `user` is the map that holds `use` and `with`, or null for a resource that is loaded for itself.
    Description ExpandResource(const ContentIndex::Entry& entry, const Data* user)
    {
        // `user` is null only for the outermost resource, when the chain is still empty, so it is
        // not dereferenced then.
        if (std::ranges::count(beingExpanded, entry.path) > 0)
            user->Find("use")->Fail(fmt::format("templates use each other in a circle: {} > {}",
                                                fmt::join(beingExpanded, " > "), entry.path));
        beingExpanded.push_back(entry.path);

        // A copy, because the entry's data belongs to the content index and serves later
        // expansions too.
        Data body = *entry.data;
        std::erase_if(body.items, [](const Data& each) { return each.key == "params" || each.key == "abstract"; });
        Description description = Expand(Substitute(std::move(body), Parameters(entry, user)));
        // Asks the resource's own YAML, since the description may already carry the name of the
        // template it uses. Without a name of its own, "ui/Bed" is called "Bed".
        if (!entry.data->Find("name"))
            description.name = entry.path.substr(entry.path.rfind('/') + 1);

        // The chain holds only templates in progress, so two siblings may use the same one. After
        // an exception it is not restored, but the Expander is then discarded.
        beingExpanded.pop_back();
        return description;
    }

    Description Expand(const Data& data, bool isAsset = false)
    {
        ExpectMap(data);
        Description description = Used(data);
        description.entries.file = data.file;
        description.entries.line = data.line;
        // Settled before the loop, so that the place of `asset` among the entries does not matter.
        if (const Data* assetClass = data.Find("asset")) {
            ExpectText(*assetClass);
            description.assetClass = *assetClass;
        }

        // Entries apply in their order, so an `override` reaches nodes of the used template and
        // those from a `children` above it.
        for (const Data& entry : data.items) {
            if (entry.key == "use" || entry.key == "with" || entry.key == "asset")
                continue;
            // For an asset, even `name`, `children` and `slot` are plain fields.
            if (isAsset || description.IsAsset())
                description.entries.Set(entry.key, entry);
            else if (entry.key != "slot")
                ApplyToNode(description, entry);
        }
        // Last, since the node's own children go to the slot of what it uses.
        if (const Data* slot = data.Find("slot"); slot && !isAsset && !description.IsAsset()) {
            // Checked at once, but kept as a path and resolved anew by AddChildren, since a
            // pointer would break when a list of children grows.
            ExpectNode(description, ExpectText(*slot), *slot);
            description.slot = *slot;
        }
        return description;
    }

private:
    Description Used(const Data& data)
    {
        const Data* use = data.Find("use");
        if (!use) {
            if (const Data* with = data.Find("with"))
                with->Fail("goes with `use`");
            return {};
        }
        const std::optional<ContentIndex::Entry> entry = ContentIndex::Get().Find(ExpectText(*use));
        // A file that is read by an importer has no YAML, and so is no template.
        if (!entry || !entry->data)
            use->Fail(fmt::format("there is no template \"{}\"", use->text));
        return ExpandResource(*entry, &data);
    }

    static Data Parameters(const ContentIndex::Entry& entry, const Data* user)
    {
        const Data* declared = entry.data->Find("params");
        Data parameters = Data::Map();
        if (declared) {
            ExpectMap(*declared);
            // Defaults are substituted with an empty map, so they get no values from other
            // parameters.
            parameters = Substitute(*declared, Data::Map());
        }
        if (const Data* with = user ? user->Find("with") : nullptr) {
            for (const Data& argument : EntriesOf(*with)) {
                // Params of {w: 1, h: 2} and a `with` of {w: 5} give {w: 5, h: 2}. An argument
                // that is not declared is an error, which catches misspelt names.
                if (!parameters.Find(argument.key))
                    argument.Fail(fmt::format("{} has no such parameter", entry.path));
                parameters.Set(argument.key, argument);
            }
        }
        return parameters;
    }

    void ApplyToNode(Description& node, const Data& entry)
    {
        if (entry.key == "name") {
            node.name = ExpectText(entry);
        } else if (entry.key == "children") {
            AddChildren(node, entry);
        } else if (entry.key == "override") {
            // Each change is treated as if it stood in the target node itself, so it may rename
            // the node, add children or hold further overrides with paths relative to it.
            for (const Data& target : EntriesOf(entry))
                for (Description& below = ExpectNode(node, target.key, target); const Data& change : EntriesOf(target))
                    ApplyToNode(below, change);
        } else {
            Merge(node.entries, entry);
        }
    }

    void AddChildren(Description& node, const Data& list)
    {
        if (!list.IsList() && !list.IsNull())
            list.Fail("should be a list");
        // `node.slot` is still that of the used template here, because Expand sets the node's own
        // slot after its entries.
        Description& home = node.slot.IsNull() ? node : ExpectNode(node, node.slot.text, node.slot);
        for (const Data& child : list.items) {
            home.children.push_back(Expand(child));
            if (home.children.back().IsAsset() || home.children.back().name.empty())
                child.Fail("each child is a node with a name", "children");
        }
    }

    /// A component that is already there has single fields replaced, and null takes it away.
    static void Merge(Data& entries, const Data& entry)
    {
        Data* existing = entries.Find(entry.key);
        // Tested before the blank case below, which would otherwise keep the component. A blank
        // entry has no fields and so leaves an existing map as it is.
        if (existing && entry.IsNull()) {
            std::erase_if(entries.items, [&](const Data& each) { return each.key == entry.key; });
        } else if (existing && existing->IsMap() && (entry.IsMap() || entry.IsBlank())) {
            for (const Data& field : entry.items)
                existing->Set(field.key, field);
        } else {
            entries.Set(entry.key, entry);
        }
    }

    std::vector<std::string> beingExpanded;
};

} // namespace

Description Description::Of(const ContentIndex::Entry& entry)
{
    return Expander().ExpandResource(entry, nullptr);
}

Description Description::OfInlineAsset(const Data& data)
{
    return Expander().Expand(data, /*isAsset=*/true);
}

Description* Description::Find(std::string_view path, const Data& asker)
{
    if (path == ".")
        return this;
    const std::size_t slash = path.find('/');

    // Goes down level by level, so a node nearer to the start hides deeper ones of the same name.
    // The start itself answers only to ".".
    for (std::vector level{this}; !level.empty();) {
        std::vector<Description*> below;
        for (Description* each : level)
            for (Description& child : each->children)
                below.push_back(&child);

        Description* found = nullptr;
        for (Description* each : below) {
            if (each->name != path.substr(0, slash))
                continue;
            // The first part of the path must match on this level, but the rest may lie at any
            // depth below it. A match that lacks the rest does not count, and the search goes on.
            Description* end = slash == path.npos ? each : each->Find(path.substr(slash + 1), asker);
            // The exchange returns the previous match, so a second one on the same level is
            // reported as ambiguous.
            if (end && std::exchange(found, end))
                asker.Fail(fmt::format("\"{}\" could be several nodes: give more of its path", path));
        }
        if (found)
            return found;
        level = std::move(below);
    }
    return nullptr;
}

} // namespace ringpath::engine
