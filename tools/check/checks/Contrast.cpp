/*
 * Measures how readably each label of the UI templates stands out from what lies behind it, and
 * logs an error for any text whose contrast is below readableContrast. The check at the end copies
 * one template at a time and gathers for each label its own text plus whatever the Speakers table
 * says code writes there. CheckLabel then puts each such voice into the label and compares the
 * colours of its laid-out lines with the ground found by walking up through the label's ancestors.
 * LocalizationManager::Init has to run before any voice is asked for, because some voices look up
 * translated texts. Labels are altered while they are measured, so only copies go through it.
 */
#include "engine/core/Contrast.h"

#include "check/Check.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/base/screens/bench/BenchUnit.h"
#include "game/base/screens/bench/CraftMaterialSlot.h"
#include "game/base/screens/enchant/EnchantBenchCanvas.h"
#include "game/base/screens/repair/RepairableItemSlot.h"
#include "game/combat/screens/HealthUI.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/LocalizationManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/tower/screens/TeamSelectCanvas.h"
#include "game/exploration/tower/screens/TeamSlotItemUI.h"
#include "game/hero/TeamMember.h"
#include "game/hero/WolfTalentData.h"
#include "game/hero/screens/EnlightenmentCanvas.h"
#include "game/hero/screens/WolfTalentItemUI.h"
#include "game/items/EnchantmentData.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/items/screens/MaterialSlotUI.h"
#include "game/startup/SetupCanvas.h"

#include <functional>
#include <set>

namespace ringpath::check {
namespace {

using namespace game;

/// A text that code writes into a label, in the colour it gives the label, if it gives one.
struct Voice {
    std::string text;
    // Without a value, CheckLabel falls back on the label's own colour; colour tags inside the
    // text can still add others.
    std::optional<Color> color;
};

/// The texts and colours that the code gives one label of a template, which the template alone does not show.
struct Speaker {
    // Compared in lower case with the listed resource path, so its capitals do not matter.
    std::string_view resource;
    // The path below the template's root, such as "Effects/Effect1". Unlike the resource it is
    // matched with its capitals, and a renamed node makes the check report the entry.
    std::string_view label;
    /// Given the label's node in a copy of the template, for colours that the template's components hold.
    std::function<std::vector<Voice>(const Node&)> voices;
};

// One colour for each quality in the order of the enum, so a quality added there is tried on all
// labels that use this list without a change here.
std::vector<Color> QualityColors()
{
    std::vector<Color> colors;
    for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
        colors.push_back(BlueprintQualityHelper::GetQualityColor(quality));
    return colors;
}

/// Each text in each colour.
std::vector<Voice> InColors(const std::vector<std::string>& texts, const std::vector<Color>& colors)
{
    // The result has one voice for each pair: the 3 texts of the tooltip's name with n quality
    // colours give 3n voices.
    std::vector<Voice> voices;
    for (const std::string& text : texts)
        for (const Color color : colors)
            voices.push_back({text, color});
    return voices;
}

// Voices with no colour of their own, for texts that carry colour tags or are shown in the label's
// own colour.
std::vector<Voice> Texts(const std::vector<std::string>& texts)
{
    std::vector<Voice> voices;
    for (const std::string& text : texts)
        voices.push_back({text, std::nullopt});
    return voices;
}

// An item with room for 40 points of durability, so 40 is untouched, 12 is 30 percent, 4 is 10
// percent and 0 is used up. The callers pick these values to draw out different durability texts.
ItemInstance WornItem(float current)
{
    ItemInstance item;
    item.maxDurability = 40;
    item.currentDurability = current;
    return item;
}

/// An enchantment slot with nothing in it, and one with three enchants.
std::vector<std::string> SlotLines()
{
    return {EnchantSlot{}.GetLineText(), EnchantSlot{.enchantCount = 3, .totalValue = 12}.GetLineText()};
}

// The hint with no element chosen, then for each element the hint for a slot that has no enchants
// yet and for one already at MaxEnchants. With n elements that makes 1 + 2n texts.
std::vector<std::string> EnchantHints()
{
    EnchantmentData open;
    open.slots = {EnchantSlot{.propertyType = EnchantPropertyType::Attack}};
    EnchantmentData full;
    full.slots = {EnchantSlot{.propertyType = EnchantPropertyType::Attack, .enchantCount = EnchantSlot::MaxEnchants}};
    std::vector<std::string> hints{EnchantBenchCanvas::GetHintText(open, std::nullopt)};
    for (const ElementType element : EnumValues<ElementType>())
        for (const EnchantmentData* enchantment : {&open, &full})
            hints.push_back(EnchantBenchCanvas::GetHintText(*enchantment, element));
    return hints;
}

// The last two texts pass 1 and then 2 against an unlockItemCount of 2, one below the count and
// one equal to it, so that a text which differs between the two is read both ways.
std::vector<Voice> TalentCosts()
{
    WolfTalentData free;
    free.defaultUnlocked = true;
    WolfTalentData bought;
    bought.unlockItemName = "狼牙";
    bought.unlockItemCount = 2;
    return Texts(
        {EnlightenmentCanvas::UnlockCostText(free, true, 0), EnlightenmentCanvas::UnlockCostText(free, false, 0),
         EnlightenmentCanvas::UnlockCostText(bought, false, 1), EnlightenmentCanvas::UnlockCostText(bought, false, 2)});
}

/// The tooltip's texts of every item that carries colour tags of its own.
std::vector<Voice> TaggedItemTexts(const char* suffix)
{
    (void)PrefabManager::LoadPrefabs();
    // Texts without a tag are left out: they show in the label's own colour, which OwnVoice
    // already covers for that label. Only a tag can bring in a colour that the template does not
    // show.
    std::vector<std::string> texts;
    for (const auto& [name, item] : PrefabManager::itemSOCacheFromName())
        if (std::string text = LocalizationManager::Get(name + suffix, "Item"); text.find("<color") != text.npos)
            texts.push_back(std::move(text));
    return Texts(texts);
}

/// The candidates of the tower's team screen: an empty slot, a slot with data, and an imported character.
std::vector<SaveSlotPreview> TeamCandidates()
{
    // The three differ in the fields that the status and name texts can branch on: hasData,
    // isDimensionCharacter and the slot index, which is -1 for the imported one.
    SaveSlotPreview empty{.slotIndex = 2};
    SaveSlotPreview slot{.slotIndex = 1, .hasData = true};
    SaveSlotPreview imported{.slotIndex = -1, .hasData = true, .isDimensionCharacter = true};
    imported.dimensionAccountName = "远方的狼";
    return {empty, slot, imported};
}

/// What a material's count is shown in, by its cell's colours for enough and too little.
std::vector<Voice> MaterialCounts(const Node& label)
{
    // The colours are fields of the component on the label's direct parent, so they are read from
    // the template's copy and not from constants. If the label moves deeper into its cell, this
    // logs an error and adds no voices, and only the label's own text is still measured.
    const Ref<CraftMaterialSlot> slot = label.Parent()->Get<CraftMaterialSlot>();
    if (!slot) {
        Log::Error("{}: its cell is no CraftMaterialSlot, whose colours it shows", label.Path());
        return {};
    }
    return InColors({"0/6"}, {slot->sufficientColor, slot->insufficientColor});
}

/// A recipe's row, bright while it can be paid and dimmed while it cannot.
std::vector<Voice> UnitNames(const Node&)
{
    // The tint alone differs between the two states, so one sample name is enough.
    return InColors({"绷带 x1"}, {BenchUnit::TintFor(true), BenchUnit::TintFor(false)});
}

const std::vector<Speaker>& Speakers()
{
    // Built once, on the first call. The entries hold functions and not finished texts, so nothing
    // is looked up until the check meets the label, and a function can read its node.
    static const std::vector<Speaker> speakers{
        {"UI/ItemTooltip", "Name",
         [](const Node&) {
             return InColors({"铁剑", "铁剑" + ItemTooltip::GetDurabilityText(WornItem(12)),
                              "铁剑" + ItemTooltip::GetDurabilityText(WornItem(40))},
                             QualityColors());
         }},
        {"UI/ItemTooltip", "Describe", [](const Node&) { return TaggedItemTexts("_describe"); }},
        {"UI/ItemTooltip", "Quality", [](const Node&) { return InColors({"品质"}, QualityColors()); }},
        {"UI/ItemTooltip", "Describe2",
         [](const Node&) {
             // The hints and warnings copied in below are optionals read without a test, so the
             // arguments must be ones that yield a text: the two hand slots, and a durability of 0
             // and of 4 out of 40.
             std::vector<Voice> lines = TaggedItemTexts("_describe2");
             std::ranges::copy(Texts({std::string(ItemTooltip::GemHint), std::string(ItemTooltip::NoResearchBenchHint),
                                      *ItemTooltip::GetEquipSlotHint(HeroSlotType::LeftHand),
                                      *ItemTooltip::GetEquipSlotHint(HeroSlotType::RightHand),
                                      *ItemTooltip::GetDurabilityWarning(WornItem(0)),
                                      *ItemTooltip::GetDurabilityWarning(WornItem(4))}),
                               std::back_inserter(lines));
             return lines;
         }},
        {"UI/ItemTooltip", "Effects/Effect1",
         [](const Node&) {
             // Only the first effect line is also tried with a mythic effect; the other three get
             // the slot lines alone.
             std::vector<std::string> lines = SlotLines();
             lines.push_back(ItemTooltip::GetMythicLine("每次攻击点燃敌人"));
             return Texts(lines);
         }},
        {"UI/ItemTooltip", "Effects/Effect2", [](const Node&) { return Texts(SlotLines()); }},
        {"UI/ItemTooltip", "Effects/Effect3", [](const Node&) { return Texts(SlotLines()); }},
        {"UI/ItemTooltip", "Effects/Effect4", [](const Node&) { return Texts(SlotLines()); }},
        {"UI/EnchantBenchCanvas", "root/Frame/Body/Item/Lines/Name",
         [](const Node&) {
             // Just the two qualities that the prompt for an empty bench asks for, and then that
             // prompt in its own colour.
             std::vector<Voice> names =
                 InColors({"灵木弓"}, {BlueprintQualityHelper::GetQualityColor(BlueprintQuality::Legendary),
                                       BlueprintQualityHelper::GetQualityColor(BlueprintQuality::Mythic)});
             names.push_back({"请选择传说/神话装备", EnchantBenchCanvas::NoItemColor});
             return names;
         }},
        {"UI/EnchantBenchCanvas", "root/Frame/Body/Item/Lines/Slot1", [](const Node&) { return Texts(SlotLines()); }},
        {"UI/EnchantBenchCanvas", "root/Frame/Body/Item/Lines/Slot2", [](const Node&) { return Texts(SlotLines()); }},
        {"UI/EnchantBenchCanvas", "root/Frame/Body/Item/Lines/Slot3", [](const Node&) { return Texts(SlotLines()); }},
        {"UI/EnchantBenchCanvas", "root/Frame/Body/Item/Lines/Hint", [](const Node&) { return Texts(EnchantHints()); }},
        {"UI/EnchantBenchCanvas", "root/Frame/Body/Enchant/Figures/Cost/Value",
         [](const Node&) { return InColors({"10,000"}, {EnchantBenchCanvas::ShortColor, Color::white}); }},
        {"UI/SetupCanvas", "root/Frame/Body/RedeemPanel/Status",
         [](const Node&) {
             return InColors({"请输入兑换码"}, {SetupCanvas::successColor, SetupCanvas::failureColor});
         }},
        {"UI/RepairableItemSlot", "Name", [](const Node&) { return InColors({"铁剑"}, QualityColors()); }},
        {"UI/RepairableItemSlot", "Durability",
         [](const Node&) {
             return Texts(
                 {RepairableItemSlot::DurabilityText(12, 30, 40), RepairableItemSlot::DurabilityText(12, 40, 40)});
         }},
        {"UI/EnlightenmentCanvas", "root/Frame/Body/List/View/Content/Row/Status",
         [](const Node&) {
             // Three of the four flag pairs are tried; false with true is left out.
             return Texts({std::string(WolfTalentItemUI::StatusText(false, false)),
                           std::string(WolfTalentItemUI::StatusText(true, false)),
                           std::string(WolfTalentItemUI::StatusText(true, true))});
         }},
        {"UI/EnlightenmentCanvas", "root/Frame/Body/Details/Cost", [](const Node&) { return TalentCosts(); }},
        {"UI/BuildUpgradeCanvas", "root/Frame/Body/Unit/Materials/Material/Count",
         [](const Node&) { return InColors({"0/6"}, {MaterialSlotUI::ShortColor, MaterialSlotUI::EnoughColor}); }},
        {"UI/PortalCanvas", "root/Frame/Body/Panel/Detail/Tickets/Ticket/Count",
         [](const Node&) { return InColors({"0/1"}, {MaterialSlotUI::ShortColor, MaterialSlotUI::EnoughColor}); }},
        {"UI/MysteriousMerchantCanvas", "root/Frame/Body/Offers/Content/Offer/Name",
         [](const Node&) { return InColors({"铁剑"}, QualityColors()); }},
        {"UI/MysteriousMerchantCanvas", "root/Frame/Body/DetailRoom/Detail/Lines/Head/Name",
         [](const Node&) { return InColors({"铁剑"}, QualityColors()); }},
        {"UI/LostItemSlot", "Name", [](const Node&) { return InColors({"铁剑"}, QualityColors()); }},
        {"UI/DefeatCanvas", "root/Frame/Body/List/Content/Row/Name",
         [](const Node&) { return InColors({"铁剑"}, QualityColors()); }},
        {"UI/ResearchBenchCanvas", "root/Frame/Body/Recipes/Content/Recipe/Name",
         [](const Node&) { return InColors({"燧石箭袋"}, QualityColors()); }},
        {"UI/EquipBenchCanvas", "root/Frame/Body/Panel/Body/Detail/Head/Title/Name",
         [](const Node&) { return InColors({"铁剑"}, QualityColors()); }},
        {"UI/EquipBenchCanvas", "root/Frame/Body/Panel/Body/Detail/Materials/Material/Count", MaterialCounts},
        {"UI/CraftBenchCanvas", "root/Frame/Body/Panel/Body/Detail/Materials/Material/Count", MaterialCounts},
        {"UI/CraftBenchCanvas", "root/Frame/Body/Panel/Body/List/Content/Unit/Name", UnitNames},
        {"UI/EquipBenchCanvas", "root/Frame/Body/Panel/Body/Recipes/List/Content/Unit/Name", UnitNames},
        {"UI/HealthCanvas", "Bar/Rows/Row",
         [](const Node&) {
             // The row's text is passed on without a colour, so a quality can show its colour here
             // only through tags within the text.
             std::vector<std::string> rows;
             for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
                 rows.push_back(HealthUI::EquipmentRowText("铁剑", quality));
             return Texts(rows);
         }},
        {"UI/TeamSlotItemUI", "Status",
         [](const Node&) {
             // 3 candidates, selected or not, current or not: 12 lines.
             std::vector<std::string> lines;
             for (const SaveSlotPreview& candidate : TeamCandidates())
                 for (const bool selected : {false, true})
                     for (const bool current : {false, true})
                         lines.push_back(TeamSlotItemUI::StatusText(candidate, selected, current));
             return Texts(lines);
         }},
        {"UI/TeamSelectCanvas", "root/Frame/Body/Detail/Name",
         [](const Node&) {
             std::vector<std::string> lines;
             for (const SaveSlotPreview& candidate : TeamCandidates())
                 for (const bool current : {false, true})
                     lines.push_back(TeamSelectCanvas::DetailNameText(candidate, current));
             return Texts(lines);
         }},
        {"UI/EquipBenchCanvas", "root/Frame/Body/Panel/Body/Detail/Qualities/Quality/Text",
         [](const Node&) { return InColors({"传说"}, QualityColors()); }},
        {"UI/ItemSlot", "Name",
         [](const Node&) {
             // A slot's name is tried in white as well as in the quality colours.
             std::vector<Color> colors = QualityColors();
             colors.push_back(Color::white);
             return InColors({"铁剑"}, colors);
         }},
    };
    return speakers;
}

/// The colours that an image shows inside its border, down its middle and across it, since fills run from top to
/// bottom. A picture of its own is as tall as wide.
std::vector<Color> ColorsInside(const Image& image)
{
    // The tint multiplies each sampled pixel, alpha included, so a faint tint makes even an opaque
    // sprite see-through for GroundOf. Without a sprite the tint is the only colour.
    const Color tint = image.GetColor();
    const Ref<Sprite> sprite = image.GetSprite();
    if (!sprite)
        return {tint};
    // At least one pixel each way, which keeps the clamp bounds below in order even for a sprite
    // whose size rounds to 0.
    const Vector2Int size = glm::max(Vector2Int(glm::round(sprite->Size())), Vector2Int(1));
    const Picture picture = sprite->Rasterize(size);
    const Vector4 border = sprite->Border();
    const auto inside = [](float from, float to, int length) {
        // Borders that meet or overlap still leave one pixel to sample. With a length of 48,
        // borders of 16 and 16 give 16 up to but not including 32; borders of 30 and 30 give 30 to
        // 31, since 48 - 30 = 18 is raised to first + 1.
        const int first = std::clamp(static_cast<int>(from), 0, length - 1);
        return std::pair{first, std::clamp(length - static_cast<int>(to), first + 1, length)};
    };
    // The border holds left, bottom, right and top in x, y, z and w. Rows count from the top, so w
    // comes first for the vertical range.
    const auto [left, right] = inside(border.x, border.z, size.x);
    const auto [top, bottom] = inside(border.w, border.y, size.y);
    std::vector<Color> colors;
    const auto add = [&](int x, int y) {
        // Repeated colours are dropped, because GroundOf multiplies the lists of stacked images
        // with each other and a flat fill would otherwise swell them.
        const Color color = picture.At(x, y).ToColor() * tint;
        if (std::ranges::find(colors, color) == colors.end())
            colors.push_back(color);
    };
    for (int y = top; y < bottom; ++y)
        add((left + right) / 2, y);
    for (int x = left; x < right; ++x)
        add(x, (top + bottom) / 2);
    return colors;
}

/// What lies behind a label: the first opaque image among it and its ancestors, and the see-through ones over that.
/// Nothing, for a label over the world or over what a sibling shows.
std::vector<Color> GroundOf(const Node& labelNode)
{
    // Filled from the label outwards, so the layer nearest to the label comes first.
    std::vector<std::vector<Color>> seeThrough;
    for (const Node* node = &labelNode; node; node = node->Parent().Get()) {
        const Ref<Image> image = node->Get<Image>();
        if (!image || !image->IsEnabled())
            continue;
        std::vector<Color> colors = ColorsInside(*image);
        // Clear pixels show nothing of this image. Dropping them means that an image which is
        // clear in places and solid elsewhere still counts as opaque.
        std::erase_if(colors, [](Color color) { return color.a < 0.01f; });
        if (colors.empty())
            continue;
        if (std::ranges::all_of(colors, [](Color color) { return color.a > 0.99f; })) {
            // Read backwards, to lay the layers on from the opaque image up to the label. With a
            // near layer of 2 colours, a farther one of 1 and an opaque ground of 3, the farther
            // layer gives 1 x 3 = 3 colours and the near one then 2 x 3 = 6.
            for (auto layer = seeThrough.rbegin(); layer != seeThrough.rend(); ++layer) {
                std::vector<Color> under;
                for (const Color over : *layer)
                    for (const Color below : colors)
                        under.push_back(Composite(over, below));
                colors = std::move(under);
            }
            return colors;
        }
        // One partly see-through colour is enough to keep the walk going. The solid colours in the
        // same list stay right, since a solid colour laid over anything remains itself.
        seeThrough.push_back(std::move(colors));
    }
    // The see-through layers gathered so far are dropped too: without an opaque image under them
    // their final colour is unknown.
    return {};
}

// Keeps the pair of colours that gave the ratio, so that the error can name both.
struct Reading {
    float ratio;
    Color text;
    Color ground;
};

/// The weakest contrast of a text's characters with what they lie on.
std::optional<Reading> WeakestReading(const TextLayout& layout, const std::vector<Color>& ground)
{
    std::optional<Reading> weakest;
    for (int line = 0; line < layout.LineCount(); ++line) {
        // A plate belongs to one line and hides the ground there, so it replaces the ground for
        // that line only. A line with neither plate nor ground has nothing to be compared with and
        // is passed over.
        const std::optional<Color> plate = layout.PlateOf(line);
        const std::vector<Color> behind = plate ? std::vector{*plate} : ground;
        for (const Color text : layout.ColorsOf(line))
            for (const Color back : behind)
                if (const float ratio = ContrastRatio(text, back); !weakest || ratio < weakest->ratio)
                    weakest = Reading{ratio, text, back};
    }
    // Empty when no line had both a text colour and something behind it; the caller takes that as
    // nothing to report.
    return weakest;
}

/// A label's own text in its own colour, or a character to show its colour while code has not yet written it.
Voice OwnVoice(const Label& label)
{
    // An empty text would have no characters, and so no colours to measure.
    return {label.GetText().empty() ? "字" : label.GetText(), label.GetColor()};
}

// Leaves the label with wrapping off and with the text and colour of the last voice, so it must be
// given a label that nobody shows afterwards.
void CheckLabel(std::string_view resource, Label& label, const std::vector<Voice>& voices)
{
    const TextStyle& style = label.GetLayout().Style();
    // Found once for all voices, since they change the label's text and colour but none of the
    // images behind it.
    std::vector<Color> ground = GroundOf(*label.GetNode());
    // An outline carries the text over anything.
    if (style.outlineWidth > 0)
        ground = {style.outlineColor};
    if (ground.empty() && !style.HasPlates())
        return;
    // Each line as the code writes it, however narrow the label: a break would only part its colours.
    label.SetWrap(false);
    // Taken before the loop, because SetColor overwrites it; read inside, a voice without a colour
    // would inherit the one tried before it.
    const Color own = label.GetColor();
    for (const Voice& voice : voices) {
        label.SetText(voice.text);
        // Full alpha measures the text as it looks when entirely shown, even if the template holds
        // it faded or invisible.
        label.SetColor(voice.color.value_or(own).WithAlpha(1));
        const std::optional<Reading> weakest = WeakestReading(label.GetLayout(), ground);
        if (weakest && weakest->ratio < readableContrast)
            Log::Error("{} {}: \"{}\" in #{} on #{} reads at {:.2f} : 1, and a text at {} : 1 at least", resource,
                       label.GetNode()->Path(), label.GetLayout().PlainText(), weakest->text.ToHex(),
                       weakest->ground.ToHex(), weakest->ratio, readableContrast);
    }
}

} // namespace

/// Every label of every template against what lies behind it: its own text and colour, and the texts and colours
/// that the code gives it.
RINGPATH_CHECK(EveryTextReads)
{
    LocalizationManager::Init();
    // Keyed by template and label path, so one label has one entry: a second Speaker with the same
    // pair would replace the first.
    std::map<std::pair<std::string, std::string>, Speaker> spoken;
    for (const Speaker& speaker : Speakers())
        spoken[{Text::ToLower(speaker.resource), std::string(speaker.label)}] = speaker;

    // The copies hang below an inactive node, which is why the search for labels has to include
    // inactive ones.
    const Ref<Node> holder = Node::Create("ringpath-check");
    holder->SetActive(false);
    std::set<std::pair<std::string, std::string>> found;
    for (const std::string& path : Resources::List("")) {
        const std::string lower = Text::ToLower(path);
        if (lower.starts_with("scenes/") || lower.starts_with("widgets/"))
            continue;
        // The listing also holds resources that are no node templates; those load as null here and
        // are skipped.
        const Ref<Node> original = Resources::Load<Node>(path);
        if (!original)
            continue;
        const Ref<Node> copy = Instantiate(original, holder);
        const std::string prefix = copy->Path() + "/";
        for (const Ref<Label> label : copy->GetAllInChildren<Label>(Search::IncludeInactive)) {
            std::vector<Voice> voices{OwnVoice(*label)};
            const std::string labelPath = label->GetNode()->Path();
            // Cuts off the copy's own path, so that the rest can match a Speaker's label. A label
            // on the root itself has no such rest and gets an empty string.
            const std::string relative = labelPath.starts_with(prefix) ? labelPath.substr(prefix.size()) : "";
            if (const auto speaker = spoken.find({lower, relative}); speaker != spoken.end()) {
                // The voices are added to the label's own one, so the template's text is measured
                // even where code later replaces it.
                std::ranges::copy(speaker->second.voices(*label->GetNode()), std::back_inserter(voices));
                found.insert(speaker->first);
            }
            CheckLabel(path, *label, voices);
        }
        // Each copy goes before the next template is loaded, so the holder has at most one at a
        // time and the altered labels are gone.
        copy->DestroyNow();
    }
    // An entry that matched no label would otherwise go unnoticed, and its texts would no longer
    // be measured after a label or template is renamed.
    for (const auto& [key, speaker] : spoken)
        if (!found.contains(key))
            Log::Error("{}: there is no label {}, whose texts the code writes", key.first, key.second);
}

} // namespace ringpath::check
