/*
 * Parses bracketed text into a tree of owned steps and moves a cursor through it, calling the
 * steps' handlers on the way. The constructor strips and parses the text, puts the root on the
 * history and then indexes the steps by name. Forward moves look up that index and push the step
 * being left; backward moves pop it again. The index, cursor and history hold plain pointers into
 * the tree, so they are valid only while its nodes live.
 */
#include "framework/state/ProcessTree.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace ringpath::framework {
namespace {

std::string WithoutWhiteSpace(std::string_view text)
{
    std::u32string kept;
    for (const char32_t character : Text::DecodeLenient(text))
        if (!Text::IsWhiteSpace(character))
            kept.push_back(character);
    return Text::Encode(kept);
}

/// Reads the node whose "[" is at `index`.
std::unique_ptr<ProcessTreeNode> ReadNode(ProcessTree* manager, ProcessTreeNode* parent, const std::string& str,
                                          std::size_t& index)
{
    // The name runs to the next bracket of either kind. In "[A[B]]", A ends at position 2, where
    // its child opens; B ends at 4 and leaves the index at 5, on the bracket that closes A.
    const std::size_t nameEnd = str.find_first_of("[]", index + 1);
    if (nameEnd == std::string::npos)
        throw FormatError(fmt::format("the step at {} of \"{}\" has no bracket after its name", index, str));
    auto node = std::make_unique<ProcessTreeNode>();
    node->manager = manager;
    node->parent = parent;
    node->name = str.substr(index + 1, nameEnd - index - 1);
    index = nameEnd;
    // Each child moves the shared index past its own end, so the loop sees either a sibling or the
    // end of this node.
    while (index < str.size() && str[index] == '[')
        node->child.push_back(ReadNode(manager, node.get(), str, index));
    if (index >= str.size())
        throw FormatError(fmt::format("the step \"{}\" of \"{}\" is not closed", node->name, str));
    // Whatever stands where a child could start ends the node, a "]" or not.
    ++index;
    return node;
}

} // namespace

std::unique_ptr<ProcessTreeNode> ProcessTreeNode::DecodeString(ProcessTree* manager, ProcessTreeNode* parent,
                                                               std::string& str, std::size_t& index)
{
    if (!parent) {
        // The caller's string is changed in place, and the index counts in the stripped text from
        // here on.
        str = WithoutWhiteSpace(str);
        if (index >= str.size() || str[index] != '[')
            throw FormatError(fmt::format("a tree of steps starts with \"[\", not with \"{}\"", str.substr(index)));
        return ReadNode(manager, nullptr, str, index);
    }
    while (index < str.size() && str[index] == '[')
        parent->child.push_back(ReadNode(manager, parent, str, index));
    return nullptr;
}

ProcessTree::ProcessTree(std::string pts) : text(std::move(pts))
{
    // Parsing works on a copy, so `pts()` keeps the white space of the original.
    std::string decoded = text;
    std::size_t index = 0;
    rootNode = ProcessTreeNode::DecodeString(this, nullptr, decoded, index);
    cursor = rootNode.get();
    stack.push_back(cursor);
    ProcessTreeNode::Foreach(*rootNode, [&](ProcessTreeNode& node) {
        if (!nodeDic.emplace(node.name, &node).second)
            throw FormatError(fmt::format("two steps of \"{}\" are named \"{}\"", text, node.name));
    });
}

ProcessTreeNode* ProcessTree::Find(std::string_view name) const
{
    const auto found = nodeDic.find(name);
    return found == nodeDic.end() ? nullptr : found->second;
}

void ProcessTree::MoveForward(std::string_view name)
{
    ProcessTreeNode* next = Find(name);
    if (!next) {
        Log::Error("[ProcessTree] 没有名为 {} 的步骤", name);
        return;
    }
    // Both handlers run before the cursor and history change, so `current()` still gives the step
    // being left.
    cursor->onMoveForward();
    next->onForwardIn();
    stack.push_back(cursor);
    cursor = next;
}

void ProcessTree::MoveBack()
{
    if (stack.empty()) {
        Log::Error("[ProcessTree] 已无可返回的步骤");
        return;
    }
    cursor->onMoveBack();
    // After one move from the root to A the history holds the root twice. The first move back
    // returns to the root and leaves one entry; the second stays at the root and empties it.
    ProcessTreeNode* previous = stack.back();
    previous->onBackIn();
    stack.pop_back();
    cursor = previous;
}

} // namespace ringpath::framework
