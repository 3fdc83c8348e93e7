#include "check/Check.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/config/PrefabManager.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/ItemTooltip.h"

namespace ringpath::check {
namespace {

using namespace game;

/// One line of a label, where it is drawn.
struct TextLine {
    Rect rect;
    std::string text;
    std::string label;
};

/// Every line of every label on show in the tooltip, as high as its line, in screen units.
std::vector<TextLine> LinesOf(const ItemTooltip& tooltip)
{
    std::vector<TextLine> lines;
    for (const Ref<Label>& label : tooltip.GetNode()->GetAllInChildren<Label>()) {
        const TextLayout& layout = label->GetLayout();
        const Affine toScreen = label->GetNode()->Get<RectTransform>()->ToScreen();
        const std::string plain = layout.PlainText();
        for (int start = 0; start < layout.CharacterCount();) {
            const int line = layout.LineOf(start);
            int end = start;
            Rect rect = layout.CharacterRect(start);
            while (end + 1 < layout.CharacterCount() && layout.LineOf(end + 1) == line) {
                const Rect next = layout.CharacterRect(++end);
                rect = Rect::FromCorners(glm::min(rect.Min(), next.Min()), glm::max(rect.Max(), next.Max()));
            }
            if (std::string text = Text::Trim(Text::Substring(plain, start, end + 1 - start)); !text.empty())
                lines.push_back({toScreen.Bounds(rect), std::move(text), label->GetNode()->Name()});
            start = end + 1;
        }
    }
    return lines;
}

/// What is drawn as the effect lines' inset: the parchment under them, and the plates that lie on it.
struct Inset {
    std::vector<Rect> grounds;
    std::vector<Rect> plates;
};

Inset InsetOf(const ItemTooltip& tooltip)
{
    Inset inset;
    const Ref<Node> frame = tooltip.effectsFrame ? tooltip.effectsFrame->GetNode() : Ref<Node>();
    for (const Ref<Node>& part : {Ref<Node>(tooltip.effectsPanel), frame})
        if (part && part->IsActive())
            inset.grounds.push_back(part->Get<RectTransform>()->ScreenRect());
    for (const Ref<Label>& label : tooltip.GetNode()->GetAllInChildren<Label>()) {
        const Affine toScreen = label->GetNode()->Get<RectTransform>()->ToScreen();
        for (const TextLayout::PlateArea& plate : label->GetLayout().Plates())
            if (const Rect drawn = toScreen.Bounds(plate.rect); std::ranges::any_of(
                    inset.grounds, [&](const Rect& ground) { return !ground.Intersection(drawn).IsEmpty(); }))
                inset.plates.push_back(drawn);
    }
    return inset;
}

/// Edges that meet are no overlap, and neither is what rounding leaves.
constexpr float tolerance = 0.5f;

bool Within(const Rect& inner, const Rect& outer)
{
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min() - tolerance)) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + tolerance));
}

/// How far the inset lies over a line that it does not take in whole; 0 when it keeps clear.
float Overlap(const Inset& inset, const TextLine& line)
{
    if (std::ranges::any_of(inset.grounds, [&](const Rect& ground) { return Within(line.rect, ground); }))
        return 0;
    float deepest = 0;
    for (const std::vector<Rect>* parts : {&inset.grounds, &inset.plates})
        for (const Rect& part : *parts)
            if (const Rect overlap = line.rect.Intersection(part);
                overlap.width > tolerance && overlap.height > tolerance && !Within(line.rect, part))
                deepest = std::max(deepest, overlap.height);
    return deepest;
}

/// Fully enchanted, so that every line is as long as it gets.
std::shared_ptr<ItemInstance> Enchanted(const Ref<ItemData>& data, BlueprintQuality quality)
{
    auto item = std::make_shared<ItemInstance>(data, 1, false, quality);
    item->InitializeMythicEffect();
    if (item->enchantment)
        for (EnchantSlot& slot : item->enchantment->slots) {
            slot.enchantCount = EnchantSlot::MaxEnchants;
            slot.totalValue = EnchantSlot::MaxEnchants * EnchantPropertyHelper::GetEnchantValue(slot.propertyType);
        }
    return item;
}

} // namespace

/// The tooltip of every piece of equipment, with all the enchantment slots it can have and at the quality that adds
/// the mythic line, hovered and pinned with buttons: the inset that holds those lines, and the plates on it, either
/// take a text line in whole or keep clear of it. The one that reaches up over a slot line must not reach the line
/// above.
RINGPATH_CHECK(TooltipInsetsKeepClearOfTheTextAroundThem)
{
    LocalizationManager::Init();
    DataManager::Init();
    MythicEffectManager::Init();
    (void)PrefabManager::LoadPrefabs();
    // A pixel to a unit, so that overlaps come out in layout units.
    Screen::SetSize({static_cast<int>(Screen::layoutSize.x), static_cast<int>(Screen::layoutSize.y)});
    const Ref<Node> holder = Node::Create("ringpath-check");
    holder->Add<RectTransform>()->SetSize(Screen::layoutSize);
    const Ref<RectTransform> slot = Node::Create("Slot", holder)->Add<RectTransform>();
    slot->SetSize({164, 164});
    const Ref<ItemTooltip> tooltip = ItemTooltip::Create(holder);
    if (!tooltip)
        return;
    constexpr BlueprintQuality quality = BlueprintQuality::Mythic;
    const std::string qualityName = BlueprintQualityHelper::GetQualityName(quality);
    for (const auto& [name, data] : PrefabManager::itemSOCacheFromName()) {
        if (!data || data->itemType != ItemType::装备)
            continue;
        for (const bool pinned : {false, true}) {
            const std::shared_ptr<ItemInstance> item = Enchanted(data, quality);
            if (pinned)
                tooltip->ShowPinned(item, slot, nullptr, ItemSourceType::Backpack, "装备", Action::Unowned([] {}),
                                    "出售(12)", Action::Unowned([] {}));
            else
                tooltip->Show(item, slot);
            // As it rests once it has popped up.
            tooltip->GetNode()->SetLocalScale(1);
            const std::string shown = name + " (" + qualityName + (pinned ? ", pinned)" : ")");
            const Inset inset = InsetOf(*tooltip);
            if (inset.grounds.empty()) {
                Log::Error("{}: its tooltip shows no inset for its mythic and enchantment lines", shown);
                continue;
            }
            for (const TextLine& line : LinesOf(*tooltip))
                if (const float overlap = Overlap(inset, line); overlap > 0)
                    Log::Error("{}: the inset of its tooltip's effect lines lies {:.1f} over the line \"{}\" of {}",
                               shown, overlap, line.text, line.label);
        }
    }
    tooltip->Hide();
    holder->DestroyNow();
}

} // namespace ringpath::check
