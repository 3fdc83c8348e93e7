#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ordered.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::framework {

class ProcessTree;

/// A named step of a `ProcessTree`, with the calls that the tree's cursor makes as it moves.
class ProcessTreeNode {
public:
    ProcessTree* manager = nullptr;
    /// None for the root.
    ProcessTreeNode* parent = nullptr;
    /// In the order of the text.
    std::vector<std::unique_ptr<ProcessTreeNode>> child;
    std::string name;
    Action onForwardIn;
    Action onBackIn;
    /// When the cursor moves forward away from this step.
    Action onMoveForward;
    Action onMoveBack;

    /// Reads one level of the text from `index`, which it moves on. Without a parent it first removes all white space
    /// and returns the root; with one it appends the nodes that it reads to the parent and returns none. Text that is
    /// not well formed is a `FormatError`.
    static std::unique_ptr<ProcessTreeNode> DecodeString(ProcessTree* manager, ProcessTreeNode* parent,
                                                         std::string& str, std::size_t& index);
    /// Depth first, each node before its children.
    template <std::invocable<ProcessTreeNode&> Visit>
    static void Foreach(ProcessTreeNode& root, Visit&& action)
    {
        action(root);
        for (const std::unique_ptr<ProcessTreeNode>& each : root.child)
            Foreach(*each, action);
    }
};

/// A tree of named steps written as bracketed text, such as "[Shop[Buy[Pay]][Sell]]", with a cursor that moves
/// forward to any step and back along the way it came. White space anywhere in the text is ignored, names included,
/// and anything after the root is.
class ProcessTree {
public:
    /// A text that is not well formed, or that names two steps alike, is a `FormatError`.
    explicit ProcessTree(std::string pts);
    ProcessTree(const ProcessTree&) = delete;
    ProcessTree& operator=(const ProcessTree&) = delete;

    const std::string& pts() const { return text; }
    ProcessTreeNode& root() const { return *rootNode; }
    ProcessTreeNode& current() const { return *cursor; }
    /// None for a name that no step has.
    ProcessTreeNode* Find(std::string_view name) const;
    /// How many moves back the history holds. It starts with the root, so the first move back from the root stays
    /// there and empties it.
    int HistoryCount() const { return static_cast<int>(stack.size()); }

    /// The named step need not be a child of the current one. An unknown name is logged and changes nothing.
    void MoveForward(std::string_view name);
    /// With an empty history it logs an error and changes nothing.
    void MoveBack();

private:
    std::string text;
    std::unique_ptr<ProcessTreeNode> rootNode;
    ProcessTreeNode* cursor = nullptr;
    OrderedMap<std::string, ProcessTreeNode*> nodeDic;
    std::vector<ProcessTreeNode*> stack;
};

} // namespace ringpath::framework
