#pragma once

#include "engine/scene/content/ContentIndex.h"

namespace ringpath::engine {

class Node;

/// One node or asset as its YAML describes it, with parameters filled in and what it uses merged into it.
struct Description {
    static Description Of(const ContentIndex::Entry& entry);
    /// The data has had its parameters filled in already.
    static Description OfInlineAsset(const Data& data);

    bool IsAsset() const { return !assetClass.IsNull(); }
    /// Follows a slash-separated path in which each name is the nearest descendant so called. Null when there is none;
    /// a tie is reported as a mistake in `asker`.
    Description* Find(std::string_view path, const Data& asker);

    std::string name;
    Data assetClass;
    /// An asset's fields, or a node's properties and components.
    Data entries = Data::Map();
    std::vector<Description> children;
    /// The descendant that receives the children of whoever uses this template; null for the node itself.
    Data slot;

    // Set while the template is being built.
    Node* node = nullptr;
    Description* parent = nullptr;
};

} // namespace ringpath::engine
