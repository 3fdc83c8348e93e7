/*
 * Finds or makes a named child once, keeps it in the caller's state, and moves it whenever the
 * fill amount differs from the last one placed.
 */
#include "game/presentation/widgets/FillEnd.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace ringpath::game {

void FillEnd::Follow(Node& owner, State& state, std::string_view childName, float amount, float width,
                     float coveredWidth)
{
    // The stored amount starts at -1, so a first call with an amount of 0 or more gets through.
    if (amount == state.lastAmount)
        return;
    BuiltChild(owner, state, childName, width);
    const Ref<RectTransform> child = state.highLightChild;
    child->GetNode()->SetActive(HasEnd(amount));
    child->SetSizeDelta({width, 0});
    // Counted from the right edge: with a width of 20, a bar of 200 and an amount of 0.75, the
    // position is -10 - 50 = -60.
    child->SetAnchoredPosition({-width * 0.5f - (1 - amount) * coveredWidth, 0});
    state.lastAmount = amount;
}

void FillEnd::BuiltChild(Node& owner, State& state, std::string_view childName, float width)
{
    if (state.highLightChild)
        return;
    // A child with the right name but no rectangle is passed over.
    for (const Ref<Node>& child : owner.Children())
        if (child->Name() == childName)
            if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
                state.highLightChild = rect;
                return;
            }
    const Ref<Node> made = Node::Create(std::string(childName), &owner);
    made->SetLocalScale(1);
    made->SetLocalEuler(Vector3(0));
    const Ref<RectTransform> rect = made->GetOrAdd<RectTransform>();
    rect->SetAnchors({1, 0}, {1, 1});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({-width * 0.5f, 0});
    state.highLightChild = rect;
}

} // namespace ringpath::game
