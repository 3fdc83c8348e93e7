// The qualities' table and the rules that read it.
#include "game/config/BlueprintQuality.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/config/ItemData.h"
#include "game/items/ItemInstance.h"

#include <array>

namespace ringpath::game {

namespace {

// Turns a quality's number into its name, suffix, colours and frame through one table of eight
// rows, and works out the multiplier, bench and chapter rules from the number itself. Table
// lookups go through `Index`, which sends a number outside the table to row 0. Reading a quality
// from a name goes the other way, comparing the name's end with the suffixes. The drop rule joins
// the next quality with the chapter that it requires. Frame sprites are loaded at the first
// request and kept in one `Store` entry.
struct QualityLook {
    const char* name;
    /// A middle dot and the name, which item and blueprint names end with.
    const char* suffix;
    Color color;
    const char* hex;
    const char* frame;
};

// By quality number; `Normal`'s row also serves every number outside the table.
const std::array<QualityLook, 8> looks{{
    {"普通", "", {1, 1, 1}, "#FFFFFF", "Sprites/等级框/白"},
    {"优秀", "·优秀", {0.2f, 0.8f, 0.2f}, "#33CC33", "Sprites/等级框/绿"},
    {"精良", "·精良", {0.2f, 0.5f, 1.0f}, "#3388FF", "Sprites/等级框/蓝"},
    {"稀有", "·稀有", {0.6f, 0.2f, 0.8f}, "#9933CC", "Sprites/等级框/紫"},
    {"史诗", "·史诗", {1.0f, 0.4f, 0.7f}, "#FF66B3", "Sprites/等级框/粉"},
    {"卓越", "·卓越", {1.0f, 0.85f, 0.0f}, "#FFD900", "Sprites/等级框/金"},
    {"传说", "·传说", {1.0f, 0.6f, 0.0f}, "#FF9900", "Sprites/等级框/橙"},
    {"神话", "·神话", {0.737f, 0.071f, 0.055f}, "#BC120E", "Sprites/等级框/红"},
}};

// The last row of `looks` as well as the highest quality, 7. A further quality needs its row at
// the same position as its enumerator.
constexpr int mythic = static_cast<int>(BlueprintQuality::Mythic);

// An enum value read from a number may be anything, so this check comes before any indexing: 7
// stays 7, while 8 and -1 give 0.
int Index(BlueprintQuality quality)
{
    const int value = static_cast<int>(quality);
    return value >= 1 && value <= mythic ? value : 0;
}

const QualityLook& Look(BlueprintQuality quality)
{
    return looks[Index(quality)];
}

// The optionals record that loading was done, apart from what it gave, so even an empty reference
// is kept and not loaded again.
struct FrameSprites {
    std::optional<std::array<Ref<Sprite>, 8>> qualityFrameSprites;
    std::optional<Ref<Sprite>> emptyFrameSprite;
};

} // namespace

std::string BlueprintQualityHelper::GetQualityName(BlueprintQuality quality)
{
    return Look(quality).name;
}

std::string BlueprintQualityHelper::GetQualitySuffix(BlueprintQuality quality)
{
    return Look(quality).suffix;
}

Color BlueprintQualityHelper::GetQualityColor(BlueprintQuality quality)
{
    return Look(quality).color;
}

std::string BlueprintQualityHelper::GetQualityColorHex(BlueprintQuality quality)
{
    return Look(quality).hex;
}

float BlueprintQualityHelper::GetMultiplier(BlueprintQuality quality)
{
    // The number becomes a float before 1 is added, so the largest `int` cannot overflow. `Normal`
    // gives 1 and `Mythic` 8.
    return static_cast<float>(static_cast<int>(quality)) + 1;
}

std::optional<BlueprintQuality> BlueprintQualityHelper::GetNextQuality(BlueprintQuality quality)
{
    const int value = static_cast<int>(quality);
    return value < mythic ? std::optional(static_cast<BlueprintQuality>(value + 1)) : std::nullopt;
}

// Levels up to 2 give `Normal`, 3 gives `Excellent`, and so on to `Mythic` from level 9.
BlueprintQuality BlueprintQualityHelper::GetMaxCraftableQuality(int benchLevel)
{
    // Clamped before the subtraction, which would overflow for the lowest levels.
    return static_cast<BlueprintQuality>(std::clamp(benchLevel, 2, mythic + 2) - 2);
}

// `Normal` needs chapter 1, `Excellent` 2 and `Mythic` 8.
int BlueprintQualityHelper::GetRequiredBossChapter(BlueprintQuality quality)
{
    return Index(quality) + 1;
}

BlueprintQuality BlueprintQualityHelper::ParseQualityFromName(std::string_view name)
{
    // `Normal` is not tried, being the answer when none of the seven other suffixes matches.
    for (int value = mythic; value >= 1; --value)
        if (name.ends_with(GetQualitySuffix(static_cast<BlueprintQuality>(value))))
            return static_cast<BlueprintQuality>(value);
    return BlueprintQuality::Normal;
}

std::string BlueprintQualityHelper::GetBaseBlueprintName(std::string_view name)
{
    // Returns at the first match, so "剑·优秀·稀有" becomes "剑·优秀" and keeps its inner suffix.
    for (int value = 1; value <= mythic; ++value) {
        const std::string suffix = GetQualitySuffix(static_cast<BlueprintQuality>(value));
        if (name.ends_with(suffix))
            return std::string(name.substr(0, name.size() - suffix.size()));
    }
    return std::string(name);
}

BlueprintQuality BlueprintQualityHelper::ParseQualityFromItemName(std::string_view name)
{
    return ParseQualityFromName(name);
}

std::string BlueprintQualityHelper::GetBaseItemName(std::string_view name)
{
    return GetBaseBlueprintName(name);
}

std::string BlueprintQualityHelper::GetQualifiedBlueprintName(std::string_view baseName, BlueprintQuality quality)
{
    // Does not look for a suffix already present, so `baseName` must come without one, or the
    // result ends with two.
    return std::string(baseName) + GetQualitySuffix(quality);
}

bool BlueprintQualityHelper::IsBlueprint(std::string_view itemName)
{
    // Looks anywhere in the name, since a quality suffix may follow the word, as in "剑图纸·稀有".
    return Text::Contains(itemName, "图纸");
}

bool BlueprintQualityHelper::IsBlueprint(Ref<ItemData> itemData)
{
    return itemData && IsBlueprint(itemData->itemName);
}

BlueprintQuality BlueprintQualityHelper::DetermineDropQuality(std::string_view blueprintBaseName, int bossChapter)
{
    const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    if (!research)
        return BlueprintQuality::Normal;
    return DetermineDropQuality(research->GetResearchedQuality(blueprintBaseName), bossChapter);
}

// Researched at `Fine`, the next quality is `Rare`, which needs chapter 4: from there on the
// result is `Rare`. In chapter 3 the loop below finds `Fine`, and in chapter 1 nothing fits, which
// leaves `Normal`.
BlueprintQuality BlueprintQualityHelper::DetermineDropQuality(std::optional<BlueprintQuality> researched,
                                                              int bossChapter)
{
    if (!researched)
        return BlueprintQuality::Normal;
    const std::optional<BlueprintQuality> next = GetNextQuality(*researched);
    // A blueprint researched at `Mythic` drops as `Mythic` again, whatever the chapter.
    if (!next)
        return *researched;
    if (GetRequiredBossChapter(*next) <= bossChapter)
        return *next;
    // Runs downwards so that the first fit is the best one the chapter allows.
    for (int value = mythic; value > 0; --value)
        if (GetRequiredBossChapter(static_cast<BlueprintQuality>(value)) <= bossChapter)
            return static_cast<BlueprintQuality>(value);
    return BlueprintQuality::Normal;
}

Ref<Sprite> BlueprintQualityHelper::GetEmptyFrameSprite()
{
    // Must be a reference, so that the assignment below fills the stored entry and not a copy.
    std::optional<Ref<Sprite>>& frame = Store::Get<FrameSprites>().emptyFrameSprite;
    if (!frame)
        frame = Resources::Load<Sprite>("Sprites/等级框/无物品色");
    return *frame;
}

Ref<Sprite> BlueprintQualityHelper::GetQualityFrameSprite(BlueprintQuality quality)
{
    auto& frames = Store::Get<FrameSprites>().qualityFrameSprites;
    if (!frames) {
        frames.emplace();
        // Keeps the order of `looks`, because the result is picked with the same `Index`.
        for (std::size_t index = 0; index < looks.size(); ++index)
            (*frames)[index] = Resources::Load<Sprite>(looks[index].frame);
    }
    return (*frames)[Index(quality)];
}

void BlueprintQualityHelper::SetQualityFrame(Ref<Image> frameImage, BlueprintQuality quality)
{
    if (!frameImage) {
        Log::Warning("[BlueprintQualityHelper] SetQualityFrame: frameImage 未拖拽!");
        return;
    }
    // `SetItemFrame` may have hidden this node for an empty slot, so it is shown again before the
    // sprite changes.
    frameImage->GetNode()->SetActive(true);
    frameImage->SetSprite(GetQualityFrameSprite(quality));
}

void BlueprintQualityHelper::SetItemFrame(Ref<Image> frameImage, const ItemInstance* item, bool hideWhenEmpty)
{
    if (!frameImage) {
        Log::Warning("[BlueprintQualityHelper] SetItemFrame: frameImage 未拖拽!");
        return;
    }
    if (item) {
        SetQualityFrame(frameImage, item->quality);
        return;
    }
    // When hidden, the image keeps its former sprite; the next call that shows the frame sets a
    // new one.
    frameImage->GetNode()->SetActive(!hideWhenEmpty);
    if (!hideWhenEmpty)
        frameImage->SetSprite(GetEmptyFrameSprite());
}

} // namespace ringpath::game
