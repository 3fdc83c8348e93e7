#pragma once

#include "engine/scene/content/Description.h"

namespace ringpath::engine {

class Component;

/// Turns a description into a template: first all nodes and components, then their fields, which refer to each other.
class TemplateBuilder {
public:
    /// Sets `result` before any field is read. Throws `FormatError`.
    static void Build(Description& root, Handle& result);

private:
    struct Unread {
        Component& component;
        Description& node;
        Data fields;
    };

    void AddNode(Description& description, Node& parent);
    static bool SetProperty(Node& node, const Data& entry);
    void AddComponent(Description& description, const Data& entry);

    std::vector<Unread> unread;
};

} // namespace ringpath::engine
