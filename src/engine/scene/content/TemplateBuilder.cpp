/*
 * Turns a tree of descriptions into live nodes and components under the world's template branch.
 * `AddNode` goes from parent to child, applies node properties at once and queues the fields of
 * components in `unread`. `Build` works through that queue twice, first to read fields and then to
 * tell components that they are loaded.
 */
#include "engine/scene/content/TemplateBuilder.h"

#include "engine/scene/World.h"
#include "engine/scene/content/ContentReader.h"

namespace ringpath::engine {
namespace {

// The value passed in is the default: an entry without a value returns it unchanged, so an empty
// "scale" gives `Vector3(1)`.
template <class T>
T ReadOver(T value, const Data& data)
{
    ContentReader reader;
    const Reader::Step step(reader, data.key);
    if (!data.IsNull())
        ValueCodec<T>::Read(value, data, reader);
    return value;
}

} // namespace

void TemplateBuilder::Build(Description& root, Handle& result)
{
    TemplateBuilder builder;
    builder.AddNode(root, World::Get().TemplateBranch());
    result = root.node->GetHandle();

    for (auto& [component, node, fields] : builder.unread) {
        ContentReader reader(&node);
        const Reader::Step step(reader, fields.key);
        component.Type().Read(static_cast<Object*>(&component), fields, reader);
    }
    // A loop of its own, so that `OnLoaded` finds the fields of every component read, including
    // those later in the queue.
    for (auto& [component, node, fields] : builder.unread) {
        try {
            component.OnLoaded();
        } catch (const std::exception& error) {
            fields.Fail(error.what());
        }
    }
}

// The raw pointers set here, to the node and to the parent description, require that descriptions
// stay where they are in memory during the build.
void TemplateBuilder::AddNode(Description& description, Node& parent)
{
    description.node = Node::Create(description.name, &parent).Get();
    for (const Data& entry : description.entries.items)
        if (!SetProperty(*description.node, entry))
            AddComponent(description, entry);
    // Comes after the node's own entries are applied and before its children exist.
    description.node->TellPlaced(Keep::Local);
    for (Description& child : description.children) {
        child.parent = &description;
        AddNode(child, *description.node);
    }
}

// Returns false for any other key, which `AddNode` then takes for a component. A single number as
// rotation turns about z: 90 becomes (0, 0, 90).
bool TemplateBuilder::SetProperty(Node& node, const Data& entry)
{
    if (entry.key == "active")
        node.SetActive(ReadOver(true, entry));
    else if (entry.key == "layer")
        node.SetLayer(ReadOver(Layer::Default, entry));
    else if (entry.key == "position")
        node.SetLocalPosition(ReadOver(Vector3(0), entry));
    else if (entry.key == "scale")
        node.SetLocalScale(ReadOver(Vector3(1), entry));
    else if (entry.key == "rotation")
        node.SetLocalEuler(entry.IsScalar() ? Vector3(0, 0, ReadOver(0.0f, entry)) : ReadOver(Vector3(0), entry));
    else
        return false;
    return true;
}

void TemplateBuilder::AddComponent(Description& description, const Data& entry)
{
    const TypeInfo* type = TypeInfo::Find(entry.key);
    if (!type || !type->create || !type->IsOrDerivesFrom("Component"))
        entry.Fail("is neither a component nor a property of nodes");
    // The type is checked first, so a misspelled component fails even when its entry is empty.
    if (entry.IsNull())
        return;

    // The cast relies on the check above that the type derives from `Component`.
    Component& component =
        description.node->Attach(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
    Data fields = entry;
    // Applied here and taken out of the copy, so the component's own reader does not meet it as a
    // field.
    if (const Data* enabled = entry.Find("enabled")) {
        component.SetEnabled(ReadOver(true, *enabled));
        std::erase_if(fields.items, [](const Data& field) { return field.key == "enabled"; });
    }
    unread.push_back({component, description, std::move(fields)});
}

} // namespace ringpath::engine
